// A fuzz harness's committed seeds, each run once through its entry function, as libFuzzer
// would run them first: the suite's check that the harness still builds, links and holds on
// them. Fuzzing itself is scripts/fuzz.sh's.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

int main(int argc, char *argv[])
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const QDir folder(QStringLiteral(QUORVIN_FUZZ_SEEDS));
    const QStringList seeds = folder.entryList(QDir::Files, QDir::Name);
    for (const QString &name : seeds) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "seed %s cannot be read\n", qPrintable(name));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        std::printf("seed %s: %lld bytes\n", qPrintable(name), static_cast<long long>(bytes.size()));
    }
    std::printf("%lld passed, 0 failed\n", static_cast<long long>(seeds.size()));
    return seeds.isEmpty() ? 1 : 0;
}
