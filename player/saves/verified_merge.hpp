// Folds what the server has verified into a save. A merge only adds entries and lowers move counts.
#pragma once

#include <vector>

namespace Vusk::Core {
class ContentCatalog;
struct BestEntry;
struct SaveData;
}  // namespace Vusk::Core

namespace Vusk::Networking {
struct VerifiedProgress;
}

namespace Vusk::UI {

struct WeeklySave;

// All three skip invalid entries one by one.
void MergeBest(std::vector<Core::BestEntry>& local, const std::vector<Core::BestEntry>& acknowledged);
void MergeVerified(Core::SaveData& save, const Networking::VerifiedProgress& verified,
                   const Core::ContentCatalog& catalog);
void MergeVerified(WeeklySave& save, const Networking::VerifiedProgress& verified);

}  // namespace Vusk::UI
