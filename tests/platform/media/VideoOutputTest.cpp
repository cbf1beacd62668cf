// The video output for window ids follows the machine's GL: the GPU renderer
// where there is one, X11 output straight away where the only GL is software.
#include <gtest/gtest.h>

#include "platform/media/VideoOutput.h"

TEST(VideoOutputTest, SoftwareGlGoesStraightToX11Output) {
  EXPECT_STREQ(media::detail::mpvWindowOutputs(false), "gpu,xv,x11");
  EXPECT_STREQ(media::detail::mpvWindowOutputs(true), "xv,x11");
  struct Case {
    const char* renderer;
    bool software;
  } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
               {"softpipe", true},
               {"Microsoft Basic Render Driver (Software)", true},
               {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
               {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
               {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false}};
  for (const Case& c : cases) EXPECT_EQ(media::detail::isSoftwareRendererName(c.renderer), c.software) << c.renderer;
}
