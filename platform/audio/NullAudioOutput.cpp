/*
 * Adds up the frames it is given without reading a sample.
 */
#include "platform/audio/NullAudioOutput.h"

namespace tf {

void NullAudioOutput::Write(const float* stereo, std::size_t frames) {
  (void)stereo;
  framesWritten_ += frames;
}

}  // namespace tf
