#!/usr/bin/env python3
"""The browser build in Debian's headless Chromium, WebGL 2 on its software renderer, on a phone's
landscape viewport with touch: the page renders and follows a turn of the phone, a finger on the
stick, a key and a gamepad each move the hero, two fingers run and jump, a stored value survives a
reload, only http(s) addresses open, and a browser without WebGL 2 or a bad start scene gets a
clear message.

browser_test.py PAGE_FOLDER [--screenshot FILE]
"""
import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import DevTools  # noqa: E402

PHONE = {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True}
STICK = (0.13, 0.77)  # the stick's centre, fractions of the screen (TouchControls.json)
JUMP = (0.923, 0.832)  # the jump button's
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ARGS = None


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    """One headless Chromium with its own profile, driven over the DevTools protocol."""

    def __init__(self, *flags):
        self.profile = tempfile.mkdtemp(prefix="kurokumo-chromium-")
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run", "--disable-extensions",
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
             "--autoplay-policy=no-user-gesture-required", "--remote-debugging-address=127.0.0.1",
             "--remote-debugging-port=0", f"--user-data-dir={self.profile}", *flags, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.close()
                raise RuntimeError("chromium did not open its DevTools port")
            time.sleep(0.1)
        with open(port_file) as f:
            port = f.read().split()[0]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10))
        page = next(t for t in targets if t["type"] == "page")
        self.tab = DevTools(page["webSocketDebuggerUrl"])
        self.tab.call("Runtime.enable")
        self.tab.call("Page.enable")
        self.tab.call("Emulation.setDeviceMetricsOverride", **PHONE)
        self.tab.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self):
        if hasattr(self, "tab"):
            self.tab.sock.close()
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def wait_for(self, expression, timeout=90.0, what=None):
        deadline = time.monotonic() + timeout
        failure = None
        while time.monotonic() < deadline:
            try:
                value = self.tab.evaluate(expression)
            except RuntimeError as error:  # the page is still loading
                value, failure = None, error
            if value:
                return value
            time.sleep(0.2)
        raise AssertionError(f"timed out waiting for {what or expression} ({failure}); console: {self.console()}")

    def console(self):
        lines = []
        for event in self.tab.events:
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"]))
            elif event.get("method") == "Runtime.exceptionThrown":
                lines.append(json.dumps(event["params"]["exceptionDetails"])[:400])
        return lines[-20:]

    def touch(self, kind, *points):
        """`points` are the fingers down after the event, by position; the finger's id is its place."""
        touches = [{"x": x * PHONE["width"], "y": y * PHONE["height"], "id": i} for i, (x, y) in enumerate(points)]
        self.tab.call("Input.dispatchTouchEvent", type=kind, touchPoints=touches)


GAME_RUNNING = ("typeof Module !== 'undefined' && Module.calledRun && "
                "Module.UTF8ToString(Module._kurokumo_hero_position()) !== 'null'")
HERO = "JSON.parse(Module.UTF8ToString(Module._kurokumo_hero_position()))"
FAKE_GAMEPAD = """navigator.getGamepads = () => [{id: "test pad", index: 0, connected: true, mapping: "standard",
    timestamp: performance.now(), axes: %s,
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))}]"""


class PhoneBrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(ARGS.page)
        # The page opens at the main menu; these cases play in the practice level.
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/index.html?scene=Practice"
        cls.browser = Browser()
        started = time.monotonic()
        cls.browser.tab.call("Page.navigate", url=cls.url)
        cls.browser.wait_for(GAME_RUNNING, what="the practice level")
        print(f"web: first frame of the practice level {time.monotonic() - started:.1f} s after navigating")

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.shutdown()
        cls.server.server_close()

    def test_page_renders_the_level(self):
        # A few frames in, so the picture is the level and not the cleared canvas.
        self.browser.wait_for("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))")
        shot = self.browser.tab.call("Page.captureScreenshot", format="png")["data"]
        path = ARGS.screenshot or os.path.join(tempfile.gettempdir(), "kurokumo-web-phone.png")
        with open(path, "wb") as f:
            import base64
            f.write(base64.b64decode(shot))
        check = subprocess.run([sys.executable, os.path.join(SOURCE_DIR, "scripts", "check-screenshot"), path],
                               capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        size = self.browser.tab.evaluate("[innerWidth, innerHeight, devicePixelRatio, "
                                         "document.getElementById('canvas').width]")
        self.assertEqual(size[:3], [PHONE["width"], PHONE["height"], PHONE["deviceScaleFactor"]])
        self.assertEqual(size[3], PHONE["width"] * PHONE["deviceScaleFactor"], "the canvas is drawn at the pixel ratio")
        loading = self.browser.tab.evaluate("[document.getElementById('progress').style.width, "
                                            "document.getElementById('loading').classList.contains('hidden')]")
        self.assertEqual(loading, ["100%", True], "the loading bar did not fill, or stayed over the game")

    def restart(self):
        self.browser.tab.call("Page.reload")
        time.sleep(0.5)
        self.browser.wait_for(GAME_RUNNING, what="the reloaded page")
        time.sleep(0.5)  # standing, the camera behind him

    def test_the_canvas_follows_a_turn_of_the_phone(self):
        upright = dict(PHONE, width=PHONE["height"], height=PHONE["width"],
                       screenOrientation={"type": "portraitPrimary", "angle": 0})
        shown = ("[document.getElementById('canvas').width, document.getElementById('canvas').height, "
                 "getComputedStyle(document.getElementById('rotate')).display]")
        try:
            for metrics, asks_to_turn in [(upright, True), (PHONE, False)]:
                with self.subTest(metrics["width"]):
                    self.browser.tab.call("Emulation.setDeviceMetricsOverride", **metrics)
                    scale = metrics["deviceScaleFactor"]
                    expected = [metrics["width"] * scale, metrics["height"] * scale]
                    self.browser.wait_for(f"(s => s[0] === {expected[0]} && s[1] === {expected[1]})({shown})",
                                          timeout=10, what=f"a canvas of {expected}")
                    self.assertEqual(self.browser.tab.evaluate(shown)[2] != "none", asks_to_turn)
        finally:
            self.browser.tab.call("Emulation.setDeviceMetricsOverride", **PHONE)

    def test_each_device_moves_the_hero(self):
        # Each from the start, forward, where the level leaves him room to run.
        def stick():
            self.browser.touch("touchStart", STICK)
            for step in range(1, 31):  # out to the rim and held
                self.browser.touch("touchMove", (STICK[0], STICK[1] - min(step, 5) * 0.03))
                time.sleep(0.05)
            self.browser.touch("touchEnd")

        def keyboard():
            key = {"key": "w", "code": "KeyW", "windowsVirtualKeyCode": 87}
            self.browser.tab.call("Input.dispatchKeyEvent", type="keyDown", **key)
            time.sleep(1.5)
            self.browser.tab.call("Input.dispatchKeyEvent", type="keyUp", **key)

        def gamepad():
            # The page reads gamepads from navigator.getGamepads() each frame; up is negative.
            self.browser.tab.evaluate(FAKE_GAMEPAD % "[0, -1, 0, 0]")
            time.sleep(1.5)
            self.browser.tab.evaluate("navigator.getGamepads = () => []")

        for push in [stick, keyboard, gamepad]:
            with self.subTest(push.__name__):
                self.restart()
                before = self.browser.tab.evaluate(HERO)
                push()
                after = self.browser.tab.evaluate(HERO)
                moved = sum((a - b) ** 2 for a, b in zip(after, before)) ** 0.5
                print(f"web: {push.__name__}: the hero went from {before} to {after}")
                self.assertGreater(moved, 0.5, f"the hero stood still; console: {self.browser.console()}")

    def test_two_fingers_run_and_jump_at_once(self):
        self.restart()
        before = self.browser.tab.evaluate(HERO)
        pushed = (STICK[0], STICK[1] - 0.15)
        self.browser.touch("touchStart", STICK)
        self.browser.touch("touchMove", pushed)
        time.sleep(0.5)
        self.browser.touch("touchStart", pushed, JUMP)
        highest = before[1]
        for _ in range(15):
            time.sleep(0.05)
            self.browser.touch("touchMove", pushed, JUMP)
            highest = max(highest, self.browser.tab.evaluate(HERO)[1])
        self.browser.touch("touchEnd")
        after = self.browser.tab.evaluate(HERO)
        print(f"web: two fingers: the hero went from {before} to {after}, up to {highest:.2f} m")
        self.assertGreater(abs(after[2] - before[2]), 0.5, "the stick finger did not move him")
        self.assertGreater(highest - before[1], 0.2, "the second finger did not make him jump")

    def test_addresses_open_in_a_new_tab_for_http_only(self):
        def pages():
            return {t["targetId"] for t in self.browser.tab.call("Target.getTargets")["targetInfos"] if t["type"] == "page"}

        own = f"http://127.0.0.1:{self.server.server_address[1]}/page.css"
        cases = [("javascript:alert(1)", 0), ("file:///etc/passwd", 0), ("data:text/html,hi", 0), (own, 1)]
        for url, opened in cases:
            with self.subTest(url):
                before = pages()
                # As from a button the player pressed: browsers open tabs only then.
                call = f"Module.ccall('kurokumo_open_url', 'number', ['string'], [{json.dumps(url)}])"
                result = self.browser.tab.evaluate(call, user_gesture=True)
                time.sleep(0.5)
                new_tabs = pages() - before
                for tab in new_tabs:  # the game's page goes on in front
                    self.browser.tab.call("Target.closeTarget", targetId=tab)
                self.browser.tab.call("Page.bringToFront")
                self.assertEqual(result, opened)
                self.assertEqual(len(new_tabs), opened)

    def test_stored_value_survives_a_reload(self):
        tab = self.browser.tab
        self.assertEqual(tab.evaluate("Module.ccall('kurokumo_stored_int', 'number', ['string'], ['webTest'])"), -1)
        tab.evaluate("Module.ccall('kurokumo_store_int', null, ['string', 'number'], ['webTest', 4242])")
        self.browser.wait_for("Module.kurokumoStorage && !Module.kurokumoStorage.busy", what="IndexedDB")
        self.restart()
        self.assertEqual(tab.evaluate("Module.ccall('kurokumo_stored_int', 'number', ['string'], ['webTest'])"), 4242)


STORED = "Module.ccall('kurokumo_stored_int', 'number', ['string'], ['%s'])"


def scene_is(name):
    return f"typeof Module !== 'undefined' && Module.calledRun && Module.UTF8ToString(Module._kurokumo_active_scene()) === '{name}'"


class MenuByTouchTest(unittest.TestCase):
    """From the page's first screen, the main menu, into level 1 by touch, as a phone player does."""

    # Where the buttons are on this viewport, as fractions of it: the canvas lays out its
    # 1920x1080 reference at the smaller of the two scales (here the height's), anchored as the
    # scene files say.
    PLAY = (0.8331, 0.2)           # main menu, the top of the right-hand column
    SWORD_PLAY = (0.5, 0.8333)     # sword panel, bottom middle
    LEVEL_ONE = (0.3267, 0.338)    # level panel, first row, first circle

    def tap(self, browser, at):
        browser.touch("touchStart", at)
        time.sleep(0.15)
        browser.touch("touchEnd")
        time.sleep(0.3)

    def test_the_menus_lead_into_level_one_and_the_choice_survives_a_reload(self):
        server = serve(ARGS.page)
        browser = Browser()
        try:
            browser.tab.call("Page.navigate", url=f"http://127.0.0.1:{server.server_address[1]}/index.html")
            browser.wait_for(scene_is("MainMenu"), what="the main menu")
            browser.wait_for("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))")
            shot = browser.tab.call("Page.captureScreenshot", format="png")["data"]
            path = os.path.join(tempfile.gettempdir(), f"kurokumo-web-menu-{os.getpid()}.png")
            with open(path, "wb") as f:
                import base64
                f.write(base64.b64decode(shot))
            check = subprocess.run([sys.executable, os.path.join(SOURCE_DIR, "scripts", "check-screenshot"), path],
                                   capture_output=True, text=True)
            self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

            self.tap(browser, self.PLAY)
            browser.wait_for(scene_is("LevelSelection"), timeout=30, what="the sword and level selection")
            self.tap(browser, self.SWORD_PLAY)
            self.tap(browser, self.LEVEL_ONE)
            browser.wait_for(scene_is("GamePlay"), timeout=60, what="level 1")
            browser.wait_for(GAME_RUNNING, what="the hero in level 1")
            self.assertEqual(browser.tab.evaluate(STORED % "level"), 1)

            browser.tab.call("Page.reload")
            browser.wait_for(scene_is("MainMenu"), what="the reloaded main menu")
            stored = [browser.tab.evaluate(STORED % key) for key in ("level", "swordSelected")]
            self.assertEqual(stored, [1, 1], "the level and sword chosen before the reload")
        finally:
            browser.close()
            server.shutdown()
            server.server_close()


class PageMessageTest(unittest.TestCase):
    """What the page says, in place of the game, when the game cannot run."""

    def test_the_page_says_why_the_game_cannot_run(self):
        cases = [
            ("no WebGL 2", ["--disable-webgl2"], "", "needs WebGL 2"),
            ("unknown scene", [], "?scene=Nowhere", "The game cannot start: "),
        ]
        server = serve(ARGS.page)
        try:
            for name, flags, query, expected in cases:
                with self.subTest(name):
                    browser = Browser(*flags)
                    try:
                        url = f"http://127.0.0.1:{server.server_address[1]}/index.html{query}"
                        browser.tab.call("Page.navigate", url=url)
                        text = browser.wait_for("(e => !e.classList.contains('hidden') && e.textContent)"
                                                "(document.getElementById('message'))", timeout=30, what="the message")
                        print(f"web: {name}: \"{text}\"")
                        self.assertIn(expected, text)
                    finally:
                        browser.close()
        finally:
            server.shutdown()
            server.server_close()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--screenshot")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], "-v", *rest])
