// Chromium's flags for the figures that draw frame after frame (a drag, a
// load as Lighthouse sees it). Headless Chromium here composites the page in
// software, so every frame it reads the WebGL canvas back on the page's main
// thread, which no phone does; with these flags its GPU process runs GL for
// the page and its compositor alike (ANGLE on SwiftShader), as a phone's GPU
// does. The reference pages of those figures run with the same flags.
export const gpuFlags = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
