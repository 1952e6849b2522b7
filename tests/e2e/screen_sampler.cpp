// Photographs one region of the X screen every few milliseconds for a while and
// keeps each picture that differs from the one before, as numbered PPM files.
// A grab takes about a millisecond, so a picture that stands for a few hundred
// milliseconds is caught even on a busy machine; the slow comparisons run after.
//
//   screen_sampler X Y W H EVERY_MS FOR_MS OUT_DIR
//
// Writes OUT_DIR/0001.ppm, 0002.ppm, ... and prints how many it kept.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<unsigned char> grab(Display* display, int x, int y, int w, int h)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    std::vector<unsigned char> rgb;
    if (!image) return rgb;
    rgb.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const unsigned long p = XGetPixel(image, i, j);
            rgb.push_back(static_cast<unsigned char>((p & image->red_mask) >> 16));
            rgb.push_back(static_cast<unsigned char>((p & image->green_mask) >> 8));
            rgb.push_back(static_cast<unsigned char>(p & image->blue_mask));
        }
    XDestroyImage(image);
    return rgb;
}

void writePpm(const std::string& file, int w, int h, const std::vector<unsigned char>& rgb)
{
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << w << ' ' << h << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s X Y W H EVERY_MS FOR_MS OUT_DIR\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]), w = std::atoi(argv[3]), h = std::atoi(argv[4]);
    const auto every = std::chrono::milliseconds(std::atoi(argv[5]));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atoi(argv[6]));
    const std::string out = argv[7];

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    std::vector<unsigned char> last;
    int kept = 0;
    for (auto next = std::chrono::steady_clock::now(); next < until; next += every) {
        std::this_thread::sleep_until(next);
        std::vector<unsigned char> rgb = grab(display, x, y, w, h);
        if (rgb.empty() || rgb == last) continue;
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.ppm", ++kept);
        writePpm(out + name, w, h, rgb);
        last = std::move(rgb);
    }
    XCloseDisplay(display);
    std::printf("%d pictures kept\n", kept);
    return 0;
}
