// The page around the game: start settings, the loading bar, a clear message when the browser
// cannot run the game, full screen in landscape on the first touch.
"use strict";

// The scene the page starts in; "?scene=NAME" in the address chooses another.
const kStartScene = "MainMenu";

const params = new URLSearchParams(location.search);
const overlay = (id) => document.getElementById(id);

function showMessage(text) {
  overlay("loading").classList.add("hidden");
  const message = overlay("message");
  message.textContent = text;
  message.classList.remove("hidden");
}

function hasWebGl2() {
  try {
    return !!document.createElement("canvas").getContext("webgl2");
  } catch (error) {
    return false;
  }
}

// Phones leave the address bar and the status bar out only in full screen; ask on the first touch.
function goFullScreenOnFirstTouch() {
  const go = () => {
    const page = document.documentElement;
    const request = page.requestFullscreen || page.webkitRequestFullscreen;
    if (!request) return;
    Promise.resolve(request.call(page, {navigationUI: "hide"}))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
      .catch(() => {});
  };
  document.addEventListener("touchend", go, {once: true});
}

var Module = {
  canvas: overlay("canvas"),
  arguments: ["--scene", params.get("scene") || kStartScene, "--touch"],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // Emscripten reports the download as "… (done/total)".
  setStatus: (text) => {
    const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (counts) overlay("progress").style.width = (100 * counts[1] / counts[2]) + "%";
    overlay("status").textContent = text.replace(/\s*\(.*\)$/, "") || "Starting…";
  },
  onRuntimeInitialized: () => overlay("loading").classList.add("hidden"),
  onGameFailed: (text) => showMessage("The game cannot start: " + text),
  onGameEnded: () => showMessage("Thanks for playing."),
  onAbort: (what) => showMessage("The game stopped: " + what),
};

if (!hasWebGl2()) {
  showMessage("This game needs WebGL 2, which this browser does not offer. " +
              "Try a recent Chrome, Firefox, Edge or Safari, or turn on hardware acceleration.");
} else {
  goFullScreenOnFirstTouch();
  const script = document.createElement("script");
  script.src = "kurokumo.js";
  script.onerror = () => showMessage("The game could not be downloaded; check the connection and reload.");
  document.body.appendChild(script);
}
