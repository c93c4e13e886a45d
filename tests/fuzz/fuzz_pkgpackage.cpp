// Any bytes as a statistics package: the reader never crashes, never allocates more than the
// input holds, and gives either a whole package or nothing.
#include "pkgpackage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const pkgpackage::Package package = pkgpackage::read(bytes);
    if (package.pdf.size() > bytes.size())
        std::abort();
    if (!package.valid && (!package.images.isEmpty() || !package.pdf.isEmpty()))
        std::abort();
    return 0;
}
