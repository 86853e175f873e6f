// Opens the gallery of widgets in a real window.
#include "platform/desktop/run_desktop.hpp"
#include "tests/gallery/gallery.hpp"

int main(int argc, char** argv) {
  return Vusk::RunDesktop(argc, argv, Vusk::Testing::BuildGallery);
}
