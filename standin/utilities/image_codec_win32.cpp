#include "standin/utilities/image_codec.h"

#include "platform/classlib/com_apartment_win32.h"
#include "platform/classlib/com_ptr_win32.h"

#include <shlwapi.h>
#include <wincodec.h>

namespace standin {
namespace {

constexpr UINT kBytesPerPixel = 4;

CComPtr<IWICImagingFactory> MakeFactory()
{
    CComPtr<IWICImagingFactory> factory;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                     factory.ReceiveVoid());
    return factory;
}

CComPtr<IStream> MakeMemoryStream(std::span<const std::uint8_t> bytes)
{
    CComPtr<IStream> stream;
    *stream.Receive() = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    return stream;
}

void SwapRedAndBlue(CByteArray& pixels)
{
    for (std::size_t i = 0; i < pixels.size(); i += kBytesPerPixel)
        std::swap(pixels[i], pixels[i + 2]);
}

} // namespace

std::optional<EDbImage> DecodeImage(std::span<const std::uint8_t> file)
{
    const ComApartment apartment;
    const CComPtr<IWICImagingFactory> factory = MakeFactory();
    const CComPtr<IStream> stream = MakeMemoryStream(file);
    CComPtr<IWICBitmapDecoder> decoder;
    CComPtr<IWICBitmapFrameDecode> frame;
    CComPtr<IWICBitmapSource> source;
    UINT width = 0;
    UINT height = 0;
    if (!factory || !stream ||
        FAILED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.Receive())) ||
        FAILED(decoder->GetFrame(0, frame.Receive())) || FAILED(frame->GetSize(&width, &height)) ||
        width == 0 || height == 0 || std::uint64_t{width} * height > kMostImagePixels ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame, source.Receive())))
        return std::nullopt;

    CByteArray pixels(std::size_t{width} * height * kBytesPerPixel);
    if (FAILED(source->CopyPixels(nullptr, width * kBytesPerPixel, static_cast<UINT>(pixels.size()),
                                  pixels.data())))
        return std::nullopt;
    SwapRedAndBlue(pixels);
    return EDbImage(static_cast<int>(width), static_cast<int>(height), pixels);
}

std::optional<CByteArray> EncodePng(const EDbImage& image)
{
    CByteArray pixels(image.GetData().begin(), image.GetData().end());
    SwapRedAndBlue(pixels);
    const auto width = static_cast<UINT>(image.GetWidth());
    const auto height = static_cast<UINT>(image.GetHeight());

    const ComApartment apartment;
    const CComPtr<IWICImagingFactory> factory = MakeFactory();
    const CComPtr<IStream> stream = MakeMemoryStream({});
    CComPtr<IWICBitmapEncoder> encoder;
    CComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    ULARGE_INTEGER size{};
    if (!factory || !stream ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Receive())) ||
        FAILED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.Receive(), nullptr)) || FAILED(frame->Initialize(nullptr)) ||
        FAILED(frame->SetSize(width, height)) || FAILED(frame->SetPixelFormat(&format)) ||
        FAILED(frame->WritePixels(height, width * kBytesPerPixel, static_cast<UINT>(pixels.size()),
                                  pixels.data())) ||
        FAILED(frame->Commit()) || FAILED(encoder->Commit()) || FAILED(IStream_Size(stream, &size)))
        return std::nullopt;

    CByteArray file(size.QuadPart);
    if (FAILED(IStream_Reset(stream)) || FAILED(IStream_Read(stream, file.data(), size.LowPart)))
        return std::nullopt;
    return file;
}

} // namespace standin
