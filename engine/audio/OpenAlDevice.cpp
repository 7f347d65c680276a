/*
 * Opens OpenAL either on the default output or as a loopback device, and makes the clips and
 * sources that play on it. Both ways in go through MakeContext, which wraps the raw handles in one
 * shared OpenAlContext; the device, its clips and its sources each hold a share of it. Functions
 * that belong to OpenAL extensions are looked up by name at run time, so pausing and loopback
 * rendering depend on what the installed library offers.
 */
#include "engine/audio/OpenAlDevice.h"

#include <AL/alext.h>

#include <stdexcept>

#include "engine/audio/OpenAlClip.h"
#include "engine/audio/OpenAlContext.h"
#include "engine/audio/OpenAlSource.h"

namespace engine {
namespace {

// The result is null when the library does not know the name, so callers test it before the call.
// Fn must match the function's real signature, since the cast checks nothing.
template <typename Fn>
Fn DeviceFunction(ALCdevice* device, const char* name) {
  return reinterpret_cast<Fn>(alcGetProcAddress(device, name));
}

// Takes over the open device: it is closed here if no context can be made, and by the returned
// OpenAlContext otherwise. Callers must not close it themselves.
std::shared_ptr<OpenAlContext> MakeContext(ALCdevice* device, const ALCint* attributes,
                                           bool loopback) {
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    throw std::runtime_error("OpenAL: cannot create a context");
  }
  auto shared = std::make_shared<OpenAlContext>(device, context, loopback);
  shared->MakeCurrent();
  return shared;
}

}  // namespace

OpenAlDevice::OpenAlDevice(std::shared_ptr<OpenAlContext> context, int sampleRate)
    : context(std::move(context)), sampleRate(sampleRate) {}

OpenAlDevice::~OpenAlDevice() = default;

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenDefault() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) throw std::runtime_error("OpenAL: no audio output device can be opened");
  auto context = MakeContext(device, nullptr, false);
  ALCint frequency = 0;
  // The output was opened without asking for a rate, so the one it runs at is read back for
  // Description and SampleRate.
  alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(context), frequency));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int sampleRate) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
    throw std::runtime_error("OpenAL: ALC_SOFT_loopback is missing, no loopback rendering");
  auto open = DeviceFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
  ALCdevice* device = open ? open(nullptr) : nullptr;
  if (!device) throw std::runtime_error("OpenAL: cannot open a loopback device");
  // Key and value pairs ended by a zero. Stereo and float must agree with Render, which sizes its
  // buffer for two floats per frame.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  auto context = MakeContext(device, attributes, true);
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(context), sampleRate));
}

std::shared_ptr<AudioClip> OpenAlDevice::CreateClip(const std::string& name,
                                                    const PcmData& pcm) {
  return std::make_shared<OpenAlClip>(context, name, pcm);
}

std::unique_ptr<AudioSource> OpenAlDevice::CreateSource() {
  return std::make_unique<OpenAlSource>(mixer, context);
}

void OpenAlDevice::SetPaused(bool paused) {
  // Without ALC_SOFT_pause_device the sounds play on; the game mutes them itself if it must.
  if (!alcIsExtensionPresent(context->Device(), "ALC_SOFT_pause_device")) return;
  // Both functions take just the device, so one pointer type serves for either name.
  const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
  auto function = DeviceFunction<void (*)(ALCdevice*)>(context->Device(), name);
  if (function) function(context->Device());
}

std::string OpenAlDevice::Description() const {
  context->MakeCurrent();
  const ALCchar* name = alcGetString(context->Device(), ALC_DEVICE_SPECIFIER);
  return std::string(context->IsLoopback() ? "OpenAL loopback " : "OpenAL ") +
         (name ? name : "device") + " at " + std::to_string(sampleRate) + " Hz";
}

std::vector<float> OpenAlDevice::Render(int frames) {
  if (!context->IsLoopback()) throw std::logic_error("OpenAL: Render needs a loopback device");
  auto render = DeviceFunction<LPALCRENDERSAMPLESSOFT>(context->Device(), "alcRenderSamplesSOFT");
  // Two floats per frame: 512 frames give 1024 values. A count of zero or less gives an empty
  // result, and if the render function is not found the samples stay at zero, which is silence.
  std::vector<float> samples(std::size_t(frames > 0 ? frames : 0) * 2);
  if (render && frames > 0) render(context->Device(), samples.data(), frames);
  return samples;
}

}  // namespace engine
