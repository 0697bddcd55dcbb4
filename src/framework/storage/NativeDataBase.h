#pragma once
// Named local records: small pieces of player state kept as "NativeData/<name>.json", each loaded
// once per process by NativeDataManager and written back at once or in one-second batches.
//
//   class EnergyData : public NativeDataBase<EnergyData> {
//   public:
//       int energy = 5;
//       template <typename V> void Fields(V& v) { v("energy", energy); }
//   };
//   auto energy = NativeDataManager::GetNativeData<EnergyData>();
//   energy->energy = 3;
//   energy->Save();  // batched

#include <string>

namespace ph {

class INativeDataBase {
public:
    virtual ~INativeDataBase() = default;
    // Runs each time the record is loaded from its file or made new.
    virtual void Init() = 0;
    virtual void Save(bool isPromptly = false) = 0;
};

template <typename T>
class NativeDataBase : public INativeDataBase {
public:
    // The record's name; set by NativeDataManager, never written into the file.
    std::string fileName;

    void Init() override {}
    // With isPromptly the record is written now; otherwise it joins the next batched save.
    void Save(bool isPromptly = false) override;
    // The persistent data folder + "/NativeData/" + fileName + ".json".
    std::string FilePath() const;
};

}  // namespace ph

#include "framework/storage/NativeDataManager.h"

namespace ph {

template <typename T>
void NativeDataBase<T>::Save(bool isPromptly) {
    if (isPromptly) {
        NativeDataManager::SaveData<T>(fileName);
    } else {
        NativeDataManager::AddSaveDataList(fileName);
    }
}

template <typename T>
std::string NativeDataBase<T>::FilePath() const {
    return NativeDataManager::RecordPath(fileName);
}

}  // namespace ph
