// Page start-up around the game (velquor.js): the offline cache is registered
// once the first frame is drawn, so that filling it does not slow the first
// download, and the browser's own gestures are kept off the page.
"use strict";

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
