// Page start-up around the game (velquor.js): the wasm is fetched and
// compiled from here, while velquor.js is still being read, and velquor.js
// instantiates that module rather than fetching its own; the offline cache is
// registered once the first frame is drawn, so that filling it does not slow
// the first download; and the browser's own gestures are kept off the page.
"use strict";

const compiledWasm = WebAssembly.compileStreaming(fetch("velquor.wasm"));

// The options velquor.js reads (app/web.cmake lets it read only these).
var Module = {
  instantiateWasm(imports, receiveInstance) {
    compiledWasm.then((module) =>
      WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)),
    );
    return {};
  },
};

window.addEventListener(
  "velquor-first-frame",
  () => {
    if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
  },
  { once: true },
);

// iOS Safari zooms on a pinch even with user-scalable=no.
document.addEventListener("gesturestart", (event) => event.preventDefault());
document.addEventListener("contextmenu", (event) => event.preventDefault());
