// The least a WebGL2 page can do: size the canvas to the screen, clear it
// once in the first animation frame, and mark that moment as the game does
// ("velquor-first-frame"), so the figures script times both alike.
"use strict";

const canvas = document.getElementById("screen");
canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
const gl = canvas.getContext("webgl2");
requestAnimationFrame(() => {
  gl.clearColor(0.114, 0.133, 0.188, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  performance.mark("velquor-first-frame");
  document.documentElement.dataset.ready = "";
});
