#!/usr/bin/env python3
"""Lays out the streets, buildings, vehicles, traffic and vehicle HUDs of the gang city in
content/scenes/GangCity.json. The objects it owns (by root name, and by name under Canvas)
are replaced on every run; everything else in the scene stays as it is. The same run always
writes the same file.

    tools/make-gang-city.py
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..")
SCENE = os.path.join(ROOT, "content", "scenes", "GangCity.json")

HEADER = """// The gang city: a grid of brick and sandstone blocks at sunset, five streets each way, the
// outer ring and the inner ring carrying 30 traffic cars that stop for what stands in their
// way and can be taken over. The calm central crossing holds the player's parked vehicles:
// a street racer, a police car, an ambulance, a fire truck, a bike, a tank, a helicopter on
// its pad in the plaza, and a garage pad that hands out a fresh racer. The director keeps the
// current vehicle; the switcher moves control between foot and vehicles (one HUD each, touch
// controls only where they apply). Also: three diamond pickups and two bundles of cash, the
// game manager with its story call 15 s in (ACCEPT or DECLINE, which rings again 20 s later),
// the interstitial countdown every 60 s, the objective banner, the shared reward panel, one
// level record per story level and the shooting missions' match manager with its floating
// damage numbers; HOME back to the gang-city menu and RESTART, each through a loading
// screen. Streets, blocks, vehicles and HUDs: tools/make-gang-city.py.
"""

STREETS = [-80, -40, 0, 40, 80]
STREET_WIDTH = 14
LANE = 3.5
HALF = 104  # the city wall
OWNED_ROOTS = {"Main Camera", "Sun", "Ground", "City", "Vehicles", "TrafficHolder",
               "VehicleCams", "Director", "MissionTriggers"}
OWNED_UI = {"Hint", "OnFoot", "CarControls", "BikeControls", "TankControls", "HeliControls", "Fade",
            "Restart", "RestartLoading"}
BRICKS = ["#8E3B2F", "#A0522D", "#6E2C1E", "#C2A170", "#9C6B4E", "#5D4037", "#B5651D",
          "#7B5B45"]
TRAFFIC_PAINT = ["#7F8C8D", "#2471A3", "#D4AC0D", "#1E8449", "#6C3483", "#CA6F1E",
                 "#F0F3F4", "#17202A", "#922B21", "#5D6D7E"]


def renderer(shape, size, color, center=None, material="concrete"):
    fields = {"shape": shape, "size": size, "materials": [material], "color": color}
    if center is not None:
        fields["center"] = center
    return {"type": "MeshRenderer", "fields": fields}


def box_collider(size, center, trigger=False):
    fields = {"size": size, "center": center}
    if trigger:
        fields["isTrigger"] = True
    return {"type": "BoxCollider", "fields": fields}


def obj(name, position=None, components=None, children=None, **extra):
    o = {"name": name}
    o.update(extra)
    if position is not None:
        o["position"] = position
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


# ---- The city: ground, street lines, blocks with buildings, the wall.

def block_buildings(rng, cx, cz):
    """Two to four buildings on the block centred at (cx, cz), each on its own quarter."""
    out = []
    quarters = [(-1, -1), (1, -1), (-1, 1), (1, 1)]
    rng.shuffle(quarters)
    for i, (qx, qz) in enumerate(quarters[: rng.randint(2, 4)]):
        w = rng.choice([9, 10, 11, 12])
        d = rng.choice([9, 10, 11, 12])
        h = rng.choice([6, 9, 12, 15, 18, 24, 30])
        x = cx + qx * 6.5
        z = cz + qz * 6.5
        color = rng.choice(BRICKS)
        parts = [renderer("Box", [w, h, d], color, [0, h / 2, 0], "brick"),
                 box_collider([w, h, d], [0, h / 2, 0])]
        trims = [obj("Roof", components=[renderer("Box", [w + 0.6, 0.6, d + 0.6], "#3B2A20",
                                                  [0, h + 0.3, 0], "concrete")])]
        if h >= 9:
            trims.append(obj("Windows", components=[renderer(
                "Box", [w + 0.1, h - 4, d * 0.6], "#F5CBA7", [0, h / 2 + 1, 0], "glass")]))
        out.append(obj("Building%d" % i, [x, 0, z], parts, trims))
    return out


def city():
    rng = random.Random(20)
    children = []
    for s in STREETS:
        children.append(obj("LineX%d" % s, [0, 0.02, s], [renderer(
            "Box", [2 * HALF, 0.02, 0.3], "#E5B53A", None, "paint")]))
        children.append(obj("LineZ%d" % s, [s, 0.02, 0], [renderer(
            "Box", [0.3, 0.02, 2 * HALF], "#E5B53A", None, "paint")]))
    for cx in (-60, -20, 20, 60):
        for cz in (-60, -20, 20, 60):
            name = "Block_%d_%d" % (cx, cz)
            kids = [obj("Sidewalk", components=[renderer(
                "Box", [40 - STREET_WIDTH, 0.15, 40 - STREET_WIDTH], "#8C8070",
                [0, 0.075, 0], "pavement")])]
            if (cx, cz) == (20, -20):
                kids.append(obj("Plaza", components=[renderer(
                    "Box", [22, 0.17, 22], "#6B7B5E", [0, 0.085, 0], "grass")]))
                children.append(obj(name, [cx, 0, cz], None, kids))
                continue
            kids += [dict(b, position=[b["position"][0] - cx, 0, b["position"][2] - cz])
                     for b in block_buildings(rng, cx, cz)]
            children.append(obj(name, [cx, 0, cz], None, kids))
    for name, pos, size in (("WallN", [0, 0, HALF], [2 * HALF, 4, 1]),
                            ("WallS", [0, 0, -HALF], [2 * HALF, 4, 1]),
                            ("WallE", [HALF, 0, 0], [1, 4, 2 * HALF]),
                            ("WallW", [-HALF, 0, 0], [1, 4, 2 * HALF])):
        children.append(obj(name, pos, [renderer("Box", size, "#4A3B33", [0, 2, 0], "brick"),
                                        box_collider(size, [0, 2, 0])]))
    return obj("City", None, None, children)


def ground():
    size = [2 * HALF + 12, 1, 2 * HALF + 12]
    return obj("Ground", None, [renderer("Box", size, "#3A3A40", [0, -0.5, 0], "asphalt"),
                                box_collider(size, [0, -0.5, 0])])


# ---- Traffic: two rings, right-hand lanes, 30 cars.

def ring(half, clockwise):
    corners = [(-half, -half), (half, -half), (half, half), (-half, half)]
    if clockwise:
        corners.reverse()
    n = len(corners)
    points = []
    for i in range(n):
        px, pz = corners[i - 1]
        cx, cz = corners[i]
        nx, nz = corners[(i + 1) % n]
        def right(ax, az, bx, bz):
            dx, dz = bx - ax, bz - az
            length = (dx * dx + dz * dz) ** 0.5
            return dz / length, -dx / length
        r1 = right(px, pz, cx, cz)
        r2 = right(cx, cz, nx, nz)
        points.append((cx + (r1[0] + r2[0]) * LANE, cz + (r1[1] + r2[1]) * LANE))
    return points


def place_along(points, count):
    """(x, z, yaw, next waypoint) of `count` cars spread evenly round the closed path."""
    segs = []
    total = 0
    for i in range(len(points)):
        a, b = points[i], points[(i + 1) % len(points)]
        length = ((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5
        segs.append((a, b, length, (i + 1) % len(points)))
        total += length
    out = []
    for k in range(count):
        d = total * k / count
        for a, b, length, nxt in segs:
            if d <= length:
                t = d / length
                x = a[0] + (b[0] - a[0]) * t
                z = a[1] + (b[1] - a[1]) * t
                import math
                yaw = math.degrees(math.atan2(b[0] - a[0], b[1] - a[1]))
                out.append((round(x, 2), round(z, 2), round(yaw, 2), nxt))
                break
            d -= length
    return out


def traffic():
    children = []
    paint = 0
    for route, (half, clockwise, count) in enumerate(((40, False, 12), (80, True, 18))):
        points = ring(half, clockwise)
        children.append(obj("Route%d" % route, None, None, [
            obj("P%d" % i, [round(x, 2), 0, round(z, 2)]) for i, (x, z) in enumerate(points)]))
        for k, (x, z, yaw, nxt) in enumerate(place_along(points, count)):
            color = TRAFFIC_PAINT[paint % len(TRAFFIC_PAINT)]
            paint += 1
            children.append(obj("Car%d_%d" % (route, k), [x, 0, z], [
                renderer("Box", [1.9, 1.0, 4.3], color, [0, 0.8, 0], "car_paint"),
                {"type": "TrafficVehicle", "fields": {
                    "waypoints": ["TrafficHolder/Route%d/P%d" % (route, i)
                                  for i in range(len(points))],
                    "currentWaypoint": nxt}}], None, template="GangTrafficCar",
                rotation=[0, yaw, 0]))
    return obj("TrafficHolder", None, None, children)


# ---- The player's vehicles around the central crossing.

def helicopter():
    # The model, rotors, seat and colliders come from its template; the scene wires its
    # buttons.
    return obj("Helicopter", [20, 0, -20], [
        {"type": "HelicopterController", "fields": {
            "liftButton": "Canvas/HeliControls/Up",
            "descendButton": "Canvas/HeliControls/Down",
            "yawLeftButton": "Canvas/HeliControls/TurnLeft",
            "yawRightButton": "Canvas/HeliControls/TurnRight"}}],
        template="GangHelicopter", rotation=[0, 90, 0])


def tank():
    # Hull, tracks, turret and barrel come from its template.
    return obj("Tank", [24, 0, 4], template="GangTank", rotation=[0, -90, 0])


def vehicles():
    parked = [
        ("GangCar", "GangCar", [-4, 0, -14], 0),
        ("PoliceCar", "PoliceCar", [-4, 0, -24], 0),
        ("Ambulance", "Ambulance", [-14, 0, -4], 90),
        ("FireTruck", "FireTruck", [-26, 0, -4], 90),
        ("Bike", "GangBike", [5, 0, -12], 0),
    ]
    children = [obj(name, pos, None, None, template=tpl, rotation=[0, yaw, 0])
                for name, tpl, pos, yaw in parked]
    children.append(tank())
    children.append(obj("Helipad", [20, 0, -20], [
        renderer("Box", [12, 0.2, 12], "#34495E", [0, 0.1, 0], "concrete")], [
        obj("H", components=[renderer("Box", [5, 0.02, 1], "#F7F9F9", [0, 0.21, 0], "paint")]),
        obj("H1", components=[renderer("Box", [1, 0.02, 5], "#F7F9F9", [-2, 0.21, 0], "paint")]),
        obj("H2", components=[renderer("Box", [1, 0.02, 5], "#F7F9F9", [2, 0.21, 0], "paint")]),
    ]))
    children.append(helicopter())
    children.append(obj("GaragePad", [-12, 0, 12], [
        renderer("Box", [4, 0.1, 4], "#F39C12", [0, 0.05, 0], "marker"),
        box_collider([3, 2, 3], [0, 1, 0], trigger=True),
        {"type": "TriggerPlayer", "fields": {"_vehicle": "template:GangCar",
                                             "vehiclePos": "Vehicles/GarageSpot"}}], [
        obj("Sign", components=[renderer("Box", [0.2, 2.5, 0.2], "#F39C12", [1.8, 1.25, 1.8],
                                         "marker")]),
    ]))
    children.append(obj("GarageSpot", [-4, 0, 18]))
    return obj("Vehicles", None, None, children)


# ---- Cameras, director, switcher and trigger groups.

SKY = "#E8915B"


def cameras():
    def cam(name, follow):
        return obj(name, None, [{"type": "Camera", "fields": {"farClipPlane": 400,
                                                              "backgroundColor": SKY}},
                                follow], None, tag="MainCamera", active=False)
    return obj("VehicleCams", None, None, [
        cam("HeliCam", {"type": "HelicopterCamera", "fields": {"distance": 14, "height": 7}}),
        cam("TankCam", {"type": "TankCamera", "fields": {"distance": 11, "height": 4.5}}),
        cam("CarCam", {"type": "CarCamera", "fields": {"distance": 6.5, "height": 1.5,
                                                       "lookHeight": 1.2}}),
        cam("BikeCam", {"type": "BikeCamera", "fields": {"distance": 5, "height": 2}}),
    ])


FOOT_VIEW = {"name": "Default", "defaultDistance": 6, "height": 2.2, "rotationOffset": [12, 0],
             "yMinLimit": -20, "yMaxLimit": 35}


def main_camera():
    return obj("Main Camera", [0, 3, -10], [
        {"type": "Camera", "fields": {"farClipPlane": 400, "backgroundColor": SKY}},
        {"type": "ThirdPersonCamera", "fields": {"target": "Player", "currentState": FOOT_VIEW,
                                                 "states": [FOOT_VIEW]}}],
        None, tag="MainCamera")


def sun():
    return obj("Sun", None, [{"type": "Light", "fields": {
        "type": "Directional", "color": "#FFC48A", "intensity": 1.1}}], None,
        rotation=[32, -60, 0])


def director():
    slots = [
        ("Helicopter", "Canvas/HeliControls", "VehicleCams/HeliCam", "Canvas/OnFoot/EnterHeli",
         "Vehicles/Helicopter"),
        ("Tank", "Canvas/TankControls", "VehicleCams/TankCam", "Canvas/OnFoot/EnterTank", None),
        ("Car", "Canvas/CarControls", "VehicleCams/CarCam", "Canvas/OnFoot/EnterCar", None),
        ("Bike", "Canvas/BikeControls", "VehicleCams/BikeCam", "Canvas/OnFoot/EnterBike", None),
    ]
    return obj("Director", None, [
        {"type": "GamePlayMissions", "fields": {
            "TPSPlayer": "Player",
            "BikeMissionTriggers": "MissionTriggers/Bike",
            "CarMissionTriggers": "MissionTriggers/Car",
            "AmbulanceTriggers": "MissionTriggers/Ambulance",
            "FireTruckTriggers": "MissionTriggers/FireTruck",
            "TPSPlayerTriggers": "MissionTriggers/OnFoot",
            "PoliceTriggers": "MissionTriggers/Police"}},
        {"type": "ControllesSwitcher", "fields": {
            "FadingImage": "Canvas/Fade",
            "playerPos": "Player",
            "playerControls": "Canvas/OnFoot",
            "playerCam": "Main Camera",
            "controlles": [{"ControllerName": n, "UIControles": ui, "Camera": c,
                            "EnterButton": b, "CurrentObjectController": v}
                           for n, ui, c, b, v in slots]}}])


def mission_triggers():
    groups = ["Car", "Bike", "Ambulance", "FireTruck", "Police"]
    return obj("MissionTriggers", None, None,
               [obj(g, active=False) for g in groups] + [obj("OnFoot")])


# ---- HUDs.

def rect(pos=None, size=None, stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                    "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": pos, "sizeDelta": size}}


def label(text, size=22):
    return obj("Label", None, [rect(stretch=True), {"type": "Text", "fields": {
        "text": text, "fontSize": size, "alignment": "MiddleCenter"}}])


def button(name, pos, size, color, text, target, operation, active=True):
    return obj(name, None, [rect(pos, size), {"type": "Image", "fields": {"sprite": "",
                                                                          "color": color}},
                            {"type": "Button", "fields": {"onClick": [{
                                "target": target, "component": "ControllesSwitcher",
                                "operation": operation}]}}], [label(text)],
               **({} if active else {"active": False}))


def hold_button(name, pos, text):
    return obj(name, None, [
        rect(pos, [120, 70]),
        {"type": "Image", "fields": {"sprite": "", "color": "#1B2631C0"}},
        {"type": "CarUiButton"},
        {"type": "PointerEvents", "fields": {
            "onPointerDown": [{"target": "Canvas/HeliControls/" + name,
                               "component": "CarUiButton", "operation": "OnPress"}],
            "onPointerUp": [{"target": "Canvas/HeliControls/" + name,
                             "component": "CarUiButton", "operation": "OnRelease"}]}}],
        [label(text, 20)])


EXIT = ([540, 160], [150, 56])
ENTER_COLOR = "#27AE60"
EXIT_COLOR = "#C0392B"


def controls(name, controls_fields, operation, extra=None):
    kids = [button("Exit", EXIT[0], EXIT[1], EXIT_COLOR, "EXIT", "Director", operation)]
    return obj(name, None, [rect(stretch=True),
                            {"type": "OnScreenControls", "fields": controls_fields}],
               kids + (extra or []), active=False)


def huds():
    on_foot = obj("OnFoot", None, [rect(stretch=True), {"type": "OnScreenControls", "fields": {
        "stick": True, "lookPad": True}}], [
        # The hint is about walking: it shows with the on-foot controls.
        obj("Hint", None, [rect([0, 250], [560, 36]), {"type": "Text", "fields": {
            "text": "Walk up to a vehicle to get in, or stand by a traffic car", "fontSize": 22,
            "alignment": "MiddleCenter"}}]),
        button("EnterHeli", [-300, -210], [140, 60], ENTER_COLOR, "FLY", "Director",
               "EnterHeli", False),
        button("EnterTank", [-150, -210], [140, 60], ENTER_COLOR, "TANK", "Director",
               "EnterTank", False),
        button("EnterCar", [0, -210], [140, 60], ENTER_COLOR, "DRIVE", "Director",
               "CarEnter", False),
        button("EnterBike", [150, -210], [140, 60], ENTER_COLOR, "RIDE", "Director",
               "EnterBike", False),
    ])
    heli_pads = [hold_button("Up", [540, 40], "UP"), hold_button("Down", [540, -50], "DOWN"),
                 hold_button("TurnLeft", [400, -140], "TURN L"),
                 hold_button("TurnRight", [540, -140], "TURN R")]
    return [
        on_foot,
        controls("CarControls", {"stick": True}, "ExitCar"),
        controls("BikeControls", {"stick": True}, "ExitBike"),
        controls("TankControls", {"stick": True, "lookPad": True, "buttons": ["Fire1"]},
                 "ExitTank"),
        controls("HeliControls", {"stick": True}, "ExitHeli", heli_pads),
        obj("Fade", None, [rect(stretch=True),
                           {"type": "Image", "fields": {"sprite": "", "color": "#000000FF"}},
                           {"type": "FadeFlash", "fields": {"seconds": 0.4,
                                                            "image": "Canvas/Fade"}}],
            None, active=False),
    ]


def main():
    text = open(SCENE).read()
    scene = json.loads(text[text.index("{"):])
    kept = [o for o in scene["objects"] if o["name"] not in OWNED_ROOTS]
    scene["objects"] = ([main_camera(), sun(), ground(), city(), vehicles(), traffic(),
                         cameras(), director(), mission_triggers()] + kept)
    for o in scene["objects"]:
        if o["name"] == "Canvas":
            kids = [c for c in o["children"] if c["name"] not in OWNED_UI]
            loading = [c for c in kids if c["name"] == "HomeLoading"]
            rest = [c for c in kids if c["name"] != "HomeLoading"]
            for c in rest:
                if c["name"] == "Home":
                    c["components"][0]["fields"]["anchoredPosition"] = [-130, -300]
                # Below the banner ads of the top corners.
                if c["name"] == "Bars":
                    c["components"][0]["fields"]["anchoredPosition"] = [470, 245]
                if c["name"] == "Total":
                    c["components"][0]["fields"]["anchoredPosition"] = [-450, 245]
            for c in loading:
                c["components"][0]["fields"]["sceneName"] = "GangCityMenu"
            restart = obj("Restart", None, [rect([130, -300], [220, 60]),
                                            {"type": "Image", "fields": {"sprite": "",
                                                                         "color": "#2F6FB0"}},
                                            {"type": "Button", "fields": {"onClick": [{
                                                "target": "Canvas/RestartLoading",
                                                "component": "GameObject",
                                                "operation": "SetActive",
                                                "argument": True}]}}], [label("RESTART")])
            restart_loading = obj("RestartLoading", None, [{"type": "FakeLoading", "fields": {
                "ScreenOrScene": False, "sceneName": "GangCity"}}], None,
                active=False, template="LoadingScreen")
            # The vehicle HUDs sit under the banners, the call and the panels; the fade over all.
            panels = huds()
            fade = [c for c in panels if c["name"] == "Fade"]
            panels = [c for c in panels if c["name"] != "Fade"]
            at = next(i for i, c in enumerate(rest) if c["name"] == "Home") + 1
            rest = rest[:at] + [restart] + panels + rest[at:]
            o["children"] = rest + fade + loading + [restart_loading]
        if o["name"] == "Player":
            for c in o["components"]:
                if c["type"] == "ThirdPersonInput":
                    c["fields"]["tpCamera"] = "Main Camera"
        if o["name"] == "GameManager":
            f = o["components"][0]["fields"]
            f["playerCanvas"] = "Canvas/OnFoot"
            f["playerCarCanvas"] = "Canvas/CarControls"
            f["_PlayerCar"] = "Vehicles/GangCar"
    with open(SCENE, "w") as out:
        out.write(HEADER)
        json.dump(scene, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
