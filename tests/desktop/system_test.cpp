/*
 * Checks the desktop services one by one: where a sealing key is kept, how a second launch hands
 * over its link, how programs are started, how resources are decoded and how sounds are mixed. The
 * key store tests build a new store for nearly every call, so what one store leaves for the next
 * has to pass through the vault or the files. The tests for the disk, sockets and processes work
 * in temporary folders, while the mixer is driven by hand, two samples at a time.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/desktop/audio/mixer.hpp"
#include "platform/desktop/system/desktop_device.hpp"
#include "platform/desktop/system/desktop_key_store.hpp"
#include "platform/desktop/system/folder_resources.hpp"
#include "platform/desktop/system/single_instance.hpp"
#include "tests/support/memory_files.hpp"
#include "tests/support/recorded_log.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Vusk::Testing {
namespace {

using namespace std::string_literals;

// Stands in for the system's vault. With `present` off, Read answers nullopt, meaning no vault at
// all, while an unknown name in a present vault gives an empty string. Write ignores `present`,
// stores the secret and reports success.
struct MemoryVault final : SecretVault {
  std::optional<std::string> Read(const std::string& name) override {
    return present ? std::optional(secrets[name]) : std::nullopt;
  }
  bool Write(const std::string& name, const std::string& secret) override {
    secrets[name] = secret;
    return true;
  }

  bool present = true;
  std::map<std::string, std::string> secrets;
};

TEST(DesktopKeyStore, KeepsTheKeyInTheVaultAndOffTheDisk) {
  MemoryVault vault;
  MemoryFiles files;
  const std::string sealed = DesktopKeyStore(vault, files, "/a").Seal("session", "token").value();
  EXPECT_EQ(DesktopKeyStore(vault, files, "/a").Unseal("session", sealed), "token");
  // The same vault and name with another folder must not open the text, so a key belongs to its
  // data folder.
  EXPECT_FALSE(DesktopKeyStore(vault, files, "/b").Unseal("session", sealed));
  EXPECT_TRUE(files.contents.empty());
}

TEST(DesktopKeyStore, FallsBackToAPrivateFileAndStaysWithIt) {
  const TemporaryFolder folder;
  MemoryVault vault;
  DiskFiles files;
  vault.present = false;
  const std::string sealed = DesktopKeyStore(vault, files, folder.File("data")).Seal("session", "token").value();
  EXPECT_EQ(std::filesystem::status(folder.File("data/session.key")).permissions(), std::filesystem::perms(0600));
  vault.present = true;
  EXPECT_EQ(DesktopKeyStore(vault, files, folder.File("data")).Unseal("session", sealed), "token");
}

TEST(DesktopKeyStore, TellsWhereItKeepsAKeyWithoutMakingOne) {
  MemoryVault vault;
  MemoryFiles files;
  EXPECT_EQ(DesktopKeyStore(vault, files, "/a").PlaceOf("session"), KeyPlace::KeyRing);
  vault.present = false;
  EXPECT_EQ(DesktopKeyStore(vault, files, "/a").PlaceOf("session"), KeyPlace::DataFolder);
  EXPECT_TRUE(files.contents.empty());
  // MemoryVault's Read uses operator[], which leaves an empty entry for a name it was merely asked
  // about. The check therefore looks at the values and does not expect an empty map.
  EXPECT_TRUE(std::ranges::all_of(vault.secrets, [](const auto& secret) { return secret.second.empty(); }));

  // Once in a file, the key stays there when the vault comes back; one in the vault stays there when it goes.
  ASSERT_TRUE(DesktopKeyStore(vault, files, "/a").Seal("session", "token"));
  vault.present = true;
  EXPECT_EQ(DesktopKeyStore(vault, files, "/a").PlaceOf("session"), KeyPlace::DataFolder);
  // This store outlives the switch below: when PlaceOf is called the vault already answers
  // nullopt, and the place must still be the one used for sealing.
  DesktopKeyStore inVault(vault, files, "/b");
  ASSERT_TRUE(inVault.Seal("session", "token"));
  vault.present = false;
  EXPECT_EQ(inVault.PlaceOf("session"), KeyPlace::KeyRing);
}

TEST(DesktopKeyStore, SealsNothingUnderAKeyThatItCannotKeep) {
  MemoryVault vault;
  MemoryFiles files;
  vault.present = false;
  // With the vault absent and writes failing, neither place can hold the key. Seal must then
  // return nothing, since text sealed under a lost key could not be opened again.
  files.FailWrites();
  EXPECT_FALSE(DesktopKeyStore(vault, files, "/a").Seal("session", "token"));
}

TEST(SecretService, AnswersNothingWhenItsBusIsNotThere) {
  const TemporaryFolder folder;
  const std::string address = "unix:path=" + folder.File("no-bus");
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  RecordedLog log;
  SecretService vault(log);
  EXPECT_EQ(vault.Read("/data/session.key"), std::nullopt);
  EXPECT_FALSE(vault.Write("/data/session.key", "secret"));
  // The streamed front() is evaluated only when the expectation fails, that is, when there is a
  // warning to show.
  EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(SingleInstance, HandsLinksToTheFirstGameUntilItEnds) {
  const TemporaryFolder temporary;
  const std::string folder = temporary.File(std::string(200, 'd'));
  DiskFiles().CreateFolder(folder);
  // The optional lets reset() end the first instance in the middle of the test, after which a new
  // one can become first.
  std::optional<SingleInstance> first(std::in_place, folder, "own link");
  ASSERT_TRUE(first->IsFirst());
  EXPECT_FALSE(SingleInstance(folder, "https://vusk.example/join/ABC123").IsFirst());
  EXPECT_FALSE(SingleInstance(folder, "").IsFirst());
  // Launches are queued in order, and one without a link still counts: it arrives as "", while
  // nullopt means that nothing is waiting. The first instance's own link is not among them.
  EXPECT_EQ(first->NextLaunch(), "https://vusk.example/join/ABC123");
  EXPECT_EQ(first->NextLaunch(), "");
  EXPECT_FALSE(first->NextLaunch());
  first.reset();
  EXPECT_TRUE(SingleInstance(folder, "").IsFirst());
}

TEST(DesktopDevice, StartsProgramsWithoutAShell) {
  const TemporaryFolder folder;
  DesktopDevice device;
  EXPECT_FALSE(device.StartProgram(folder.File("missing"), {}));
  EXPECT_FALSE(device.OpenUrl("--help"));

  // A shell would split this name at the space and the semicolon and run the part in brackets. A
  // file with the whole name proves that it arrived as one argument.
  const std::string awkward = folder.File("a b; $(c)");
  ASSERT_TRUE(device.StartProgram("touch", {awkward}));
  // The program runs in its own process, so the file may appear after StartProgram has returned.
  // The wait ends after 3000 × 10 ms, or 30 seconds.
  for (int attempt = 0; attempt < 3000 && !std::filesystem::exists(awkward); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(awkward));
}

TEST(FolderResources, DecodesSoundsAndNamesWhatIsMissingOnce) {
  const TemporaryFolder folder;
  DiskFiles disk;
  // The s suffix keeps the whole literal; as a plain character pointer it would end at the first
  // zero byte.
  disk.Write(folder.File("Beep.wav"),
             "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\xc0\x5d\0\0\x80\xbb\0\0\x02\0\x10\0"
             "data\x04\0\0\0\0\x40\0\xc0"s);
  disk.Write(folder.File("Broken.png"), "not a picture");
  RecordedLog log;
  FolderResources resources(log, folder.Path());

  const Sound beep = resources.LoadSound("Beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->sampleRate, 24000);
  EXPECT_EQ(beep->samples, (std::vector{0.5F, -0.5F}));

  // The second attempt must fail as quietly as it fails surely: the list below holds a single
  // warning for "Broken", and a damaged file is reported in the same words as an absent one.
  EXPECT_FALSE(resources.LoadTexture("Broken"));
  EXPECT_FALSE(resources.LoadTexture("Broken"));
  EXPECT_FALSE(resources.LoadSound("Audio/None"));
  EXPECT_EQ(log.warnings, (std::vector{"VUSK resource is missing or damaged: Broken"s,
                                       "VUSK resource is missing or damaged: Audio/None"s}));
  EXPECT_THROW(resources.BuiltInFont(), std::runtime_error);
}

TEST(Mixer, OverlapsResamplesAndHoldsSounds) {
  Mixer mixer;
  const auto next = [&] {
    // Filling the buffer with 9 first exposes a sample that the mixer leaves unwritten.
    std::vector<float> output(2, 9);
    mixer.Fill(output);
    return output;
  };
  // At half the mixer's rate, Ramp advances half a sample per output sample. At volume 0.5 it
  // gives 0 and 0.25; Click adds 0.25 and 1, so the sums are 0.25 and 1.25, the latter limited to
  // 1.
  mixer.Play(MakeSound("Ramp", Mixer::SampleRate / 2, {0, 1}), 0.5F);
  mixer.Play(MakeSound("Click", Mixer::SampleRate, {0.25F, 1}), 1);
  EXPECT_EQ(next(), (std::vector{0.25F, 1.0F}));

  // Holding freezes the sounds already begun, but one started during the hold is still heard.
  mixer.SetHeld(true);
  EXPECT_FALSE(mixer.IsPlaying());
  mixer.Play(MakeSound("Later", Mixer::SampleRate, {0.125F}), 1);
  EXPECT_EQ(next(), (std::vector{0.125F, 0.0F}));

  mixer.SetHeld(false);
  // Ramp resumes where it stopped: its last sample gives 1 × 0.5, and the step halfway from there
  // to silence gives 0.5 × 0.5 = 0.25.
  EXPECT_EQ(next(), (std::vector{0.5F, 0.25F}));
  EXPECT_FALSE(mixer.IsPlaying());
}

}  // namespace
}  // namespace Vusk::Testing
