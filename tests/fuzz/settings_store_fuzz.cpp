// The settings store over any file in its place: reading never fails, and a save of one key
// (or a removal of one section) leaves every other key reading as before, its own key
// reading as saved, and a corrupt file kept aside whole as ".bad".
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/settings_store.h"
#include "probes.h"

namespace {

constexpr const char* kApp = "Fuzz";
constexpr const char* kDefault = "\x01none";

std::string Folded(const std::string& name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toStdString();
}

bool IsUtf8(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const bool remove = in.ConsumeIntegralInRange(0, 7) == 0;
    const std::string section = in.ConsumeRandomLengthString(32);
    const std::string key = in.ConsumeRandomLengthString(32);
    const std::string value = in.ConsumeRandomLengthString(64);
    const std::string file = in.ConsumeRemainingBytesAsString();
    if (section.empty() || key.empty())
        return 0; // empty names raise error 5 before the file is looked at

    static const std::string folder = fuzz::ScratchPath("config");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    platform::IniSettingsStore store(folder);
    std::string refusal;
    store.OnRefused([&refusal](const std::string& text) { refusal = text; });
    const std::string path = store.FileFor(kApp);
    fuzz::WriteFile(path, file);

    std::vector<fuzz::Probe> probes = fuzz::ProbesOf(file);
    probes.push_back({section, key});
    std::vector<std::string> before;
    bool allDefaults = true;
    for (const fuzz::Probe& p : probes) {
        if (p.section.empty() || p.key.empty()) {
            before.emplace_back();
            continue;
        }
        before.push_back(store.GetSetting(kApp, p.section, p.key, kDefault));
        allDefaults = allDefaults && before.back() == kDefault;
    }

    const platform::SaveResult result =
        remove ? store.DeleteSetting(kApp, section) : store.SaveSetting(kApp, section, key, value);
    // No other program takes the lock here: a change is written or refused, never held.
    FUZZ_CHECK(result != platform::SaveResult::Held);
    const bool done = result == platform::SaveResult::Written;
    // The owner is told of a refusal, and of nothing else.
    FUZZ_CHECK(done == refusal.empty());
    if (!done) {
        // Refused: a text that is not UTF-8. Nothing changed.
        FUZZ_CHECK(!remove && !(IsUtf8(section) && IsUtf8(key) && IsUtf8(value)));
        FUZZ_CHECK(fuzz::ReadFile(path) == file);
        return 0;
    }
    if (std::filesystem::exists(path + ".bad")) {
        // Only a corrupt file is kept aside, and it read as the defaults.
        FUZZ_CHECK(fuzz::ReadFile(path + ".bad") == file);
        FUZZ_CHECK(allDefaults);
    }
    const std::string sectionFolded = Folded(section);
    const std::string keyFolded = Folded(key);
    for (std::size_t i = 0; i + 1 < probes.size(); ++i) {
        const fuzz::Probe& p = probes[i];
        if (p.section.empty() || p.key.empty())
            continue;
        const std::string now = store.GetSetting(kApp, p.section, p.key, kDefault);
        if (Folded(p.section) != sectionFolded)
            FUZZ_CHECK(now == before[i]);
        else if (remove)
            FUZZ_CHECK(now == kDefault);
        else if (Folded(p.key) != keyFolded)
            FUZZ_CHECK(now == before[i]);
    }
    FUZZ_CHECK(store.GetSetting(kApp, section, key, kDefault) == (remove ? std::string(kDefault) : value));
    return 0;
}
