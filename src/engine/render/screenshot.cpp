/*
 * Renders the scene offscreen and hands it back as a bitmap or a PNG file.
 */
#include "engine/render/screenshot.h"

#include "engine/base/files.h"
#include "engine/render/gl/frame_renderer.h"

namespace tide {

Bitmap Screenshot::Capture() {
  if (!Gl::available()) return Bitmap(Screen::size());
  Bitmap picture = RunState<FrameRenderer>().DrawOffscreen()->ReadPixels();
  // Whatever alpha the drawing left behind would otherwise show as transparency in the PNG.
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void Screenshot::Save(const std::string& path) {
  if (!Gl::available()) throw Error("This run has no drawing context for a screenshot");
  Files::Write(path, Capture().EncodePng());
}

}  // namespace tide
