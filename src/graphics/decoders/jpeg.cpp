#include <csetjmp>
#include <cstdio>

// It needs <cstdio> before it.
#include <jpeglib.h>

#include "graphics/decoders/decoders.h"
#include "graphics/decoders/dib.h"

namespace corl {
namespace {

// Each scan of a progressive file costs a pass over the picture, however few its bytes. Encoders write about ten.
constexpr int kMaxScans = 500;

class JpegDecoder {
public:
    JpegDecoder() {
        info_.err = jpeg_std_error(&errors_);
        info_.client_data = this;
        errors_.error_exit = JpegErrorExit;
        errors_.output_message = [](j_common_ptr) {};
        progress_.progress_monitor = [](j_common_ptr info) {
            if (Of(info).info_.input_scan_number > kMaxScans) JpegErrorExit(info);
        };
    }
    JpegDecoder(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&info_); }

    DecodedPicture Decode(ByteView file) {
        RequireIntact(Attempt([&] { ReadHeader(file); }));
        const int width = info_.output_width, height = info_.output_height;
        Bytes block(BlockSize(std::int64_t{width} * 3, height));
        Bytes inks(HasInks() ? width * 4 : 0);
        RequireIntact(Attempt([&] { ReadRows(block.data(), inks.data()); }));
        return {PicKind::Jpeg, width, height, std::move(block)};
    }

private:
    static JpegDecoder& Of(j_common_ptr info) { return *static_cast<JpegDecoder*>(info->client_data); }
    [[noreturn]] static void JpegErrorExit(j_common_ptr info) { std::longjmp(Of(info).failure_, 1); }

    // The library leaves a failed step by a long jump, so a step holds nothing that has a destructor.
    template <class Step>
    [[gnu::noinline]] bool Attempt(const Step& step) {
        if (setjmp(failure_)) return false;
        step();
        return true;
    }

    bool HasInks() const { return info_.out_color_space == JCS_CMYK; }

    void ReadHeader(ByteView file) {
        jpeg_create_decompress(&info_);
        info_.progress = &progress_;
        jpeg_mem_src(&info_, file.data(), file.size());  // which completes a cut file with an end marker
        jpeg_read_header(&info_, TRUE);
        if (!HasInks()) info_.out_color_space = JCS_EXT_BGR;
        jpeg_calc_output_dimensions(&info_);
    }

    void ReadRows(std::uint8_t* block, std::uint8_t* inks) {
        jpeg_start_decompress(&info_);
        while (info_.output_scanline < info_.output_height) {
            std::uint8_t* row = block + (info_.output_height - 1 - info_.output_scanline) * info_.output_width * 3;
            jpeg_read_scanlines(&info_, HasInks() ? &inks : &row, 1);
            if (HasInks()) ConvertInks(inks, row);
        }
        jpeg_finish_decompress(&info_);
    }

    // Files with Adobe's marker store the light that each ink leaves; others store the ink.
    void ConvertInks(const std::uint8_t* inks, std::uint8_t* row) const {
        const int toLight = info_.saw_Adobe_marker ? 0 : 0xFF;
        for (unsigned x = 0; x < info_.output_width; ++x, inks += 4) {
            for (const int ink : {2, 1, 0}) *row++ = ((inks[ink] ^ toLight) * (inks[3] ^ toLight) + 127) / 255;
        }
    }

    jpeg_decompress_struct info_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf failure_{};
};

}  // namespace

DecodedPicture DecodeJpeg(ByteView file) { return JpegDecoder().Decode(file); }

}  // namespace corl
