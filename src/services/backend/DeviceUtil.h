#pragma once
// Reads the device information from the device-information plug-in (sdk/device/DeviceInfoPlugin.h)
// into KVAConfig, once per run: the start-up asks first, the backend's device header later. The
// answer is seven or more '$'-separated fields: brand, language, model, (unused), time zone,
// locale, country. An empty answer, or one with fewer fields, leaves KVAConfig as it was and the
// read unsuccessful, so the next call asks again; the desktop's plug-in always answers empty, so
// there KVAConfig::KVA_LANGUAGE stays unset. Static; main thread only.

namespace ph {

class DeviceUtil {
public:
    // True when the device information has been read in this run; reads it when it has not.
    static bool GetDeviceInfo();
    // The read itself: asks the plug-in, writes "GetDeviceInfo:" + its answer to the console and,
    // for an answer of seven fields or more, fills KVAConfig. Returns whether it did.
    static bool GetAndroidDeviceInfo();
    // Whether a read has succeeded in this run.
    static bool IsGetDeviceInfoSuccess() { return isGetDeviceInfoSuccess_; }

    // For tests: back to the state at start (KVAConfig's device fields included).
    static void ResetForTests();

private:
    // Whether a read has succeeded in this run.
    static inline bool isGetDeviceInfoSuccess_ = false;
};

}  // namespace ph
