#pragma once
// Pictures for tests that need only their sizes: a file's size is read from its
// BMP header (a file that is not a BMP does not decode); layout pictures are
// the ones the test names, with their sizes.

#include "toolkit/services.h"

#include <map>
#include <string>

namespace tk::testing {

class FakePictures : public PictureService {
public:
    void addEmbedded(const std::string& name, int widthPx, int heightPx);
    int fileLoads() const { return fileLoads_; }

    PicturePtr load(const std::filesystem::path& file) override;
    PicturePtr embedded(std::string_view name) override;

private:
    std::map<std::string, std::pair<int, int>, std::less<>> embedded_;
    int fileLoads_ = 0;
};

// Writes a plain 24-bit BMP of one colour (for test asset folders).
void writeBmp(const std::filesystem::path& file, int widthPx, int heightPx, std::uint32_t bgr = 0x00FFFFFF);

}  // namespace tk::testing
