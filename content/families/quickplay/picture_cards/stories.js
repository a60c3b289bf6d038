// The little stories that the picture cards act out. A story takes the card's picture, which faces left, and gives
// a function from the frame's number, 0 to LAST, to its layers. At two frames a second, each pose must tell.
import {
  BRIGHT,
  circle,
  cloud,
  cycle,
  ellipse,
  grounded,
  haze,
  heart,
  icon,
  line,
  path,
  puffFrames,
  rect,
  soapBubble,
  sparkle,
  symbol,
  times,
} from '../../../kit/draw.js';

export const STAGE = { width: 330, height: 280 };
export const LAST = 12;

const MIDDLE = STAGE.width / 2;
const GROUND = 256;
const WATER = 208;

const blend = (from, to, t) => from + (to - from) * t;
/** From 0 at frame `first` to 1 at frame `last`. */
const progress = (frame, first, last) => Math.max(0, Math.min(1, (frame - first) / (last - first)));
const alternate = (frame) => (frame % 2 ? 1 : -1);
const smoke = puffFrames(60);

/** Over its shadow at (x, y), `lift` above the ground and leaning by `turn` degrees. */
function standing(picture, x, y, { lift = 0, turn = 0 } = {}) {
  return [
    haze(picture.width, picture.width * 0.2, 'navy', 0.35).at(x, y - 2),
    picture.on(x, y - lift).turned(turn, x, y - lift),
  ];
}

function twinkles(frame) {
  const places = [[62, 70], [270, 96], [84, 170], [252, 186]]; // prettier-ignore
  return places.map((place, i) => sparkle((frame + i) % 2 ? 34 : 20, '#fff27a').at(...place));
}

const GAITS = {
  walk: (frame) => ({ turn: 6 * alternate(frame), lift: 4 }),
  hop: (frame) => (frame % 2 ? { turn: 10, lift: 46 } : {}),
};

/** Comes up to its favourite food, eats it, and jumps for joy. */
export function snack(food, gait = 'walk') {
  const [arrival, lastBite] = [5, 9];
  const pose = (frame) => {
    if (frame < arrival) return GAITS[gait](frame);
    if (frame <= lastBite) return { turn: frame % 2 ? -3 : -15 };
    return frame === lastBite + 1 ? { lift: 34, turn: 6 } : {};
  };
  return (picture) => (frame) => {
    const near = progress(frame, 0, arrival);
    const left = 1 - progress(frame, arrival, lastBite);
    const crumbs = times(3, (i) => circle(6, 'cream').at(48 + 22 * i, 196 - 12 * ((i + frame) % 2)));
    const hearts = times(frame - lastBite, (i) => heart(26 + 7 * i).at(84 - 18 * i, 150 - 40 * i));
    return [
      standing(
        picture.fit(blend(112, 168, near)),
        blend(266, 178, near),
        blend(208, GROUND, near),
        pose(frame),
      ),
      left > 0 && grounded(food.fit(30 + 40 * left), 70, GROUND + 4),
      frame > arrival && frame <= lastBite && crumbs,
      hearts,
    ];
  };
}

/** Drives out on the left, comes round from the right, and stops where it began. */
export function drive({ exhaust = true, road = null } = {}) {
  const stops = [0, -14, -50, -95, -140, -185, 185, 140, 95, 55, 24, 6, 0];
  return (picture) => (frame) => {
    const x = MIDDLE + stops[frame];
    const moving = frame > 0 && frame < LAST;
    const streaks = times(3, (i) => line(`M${x + 108 + 8 * (i % 2)} ${170 + 20 * i}h34`, 'white', 5));
    return [
      road,
      moving && streaks,
      moving && exhaust && cycle(smoke, frame).at(x + 122, GROUND - 24),
      standing(picture.fit(196, 150), x, GROUND, moving ? { turn: 2 * alternate(frame), lift: 2 } : {}),
    ];
  };
}

export function rails() {
  return [
    times(12, (i) => rect(18, 12, 'brown').at(i * 30, GROUND + 7)),
    line(`M0 ${GROUND + 1}H330`, 'grey', 6),
  ];
}

/** Flies or swims a figure of eight, facing the way it goes and leaving a trail of `mark`. */
function roam(mark, tilt) {
  const placeAt = (frame) => {
    const angle = (2 * Math.PI * frame) / LAST;
    return [MIDDLE - 88 * Math.sin(angle), 132 - 46 * Math.sin(2 * angle)];
  };
  return (picture) => (frame) => {
    const resting = frame === 0 || frame === LAST;
    const goingRight = frame > LAST / 4 && frame <= (3 * LAST) / 4;
    const figure = picture.fit(resting ? 160 : 136).rotate(tilt + (resting ? 0 : 8 * alternate(frame)));
    const trail = times(resting ? 0 : Math.min(8, frame * 3), (i) =>
      mark.scale(1 - i * 0.07).at(...placeAt(frame - (i + 1) / 3)),
    );
    return [
      trail,
      (goingRight ? figure.flip() : figure).at(...placeAt(frame)),
      frame === LAST && twinkles(frame),
    ];
  };
}

/** `tilt` turns a picture that does not face left until it does. */
export const fly = (tilt = 0) => roam(sparkle(22), tilt);
/** With a pale edge, since much that swims is as blue as the sea. */
export const swim = () => (picture) => roam(soapBubble(22), 0)(picture.outline(2.5));

/** The water in front, which hides whatever is below its surface. */
function waves(frame) {
  const crests = 'q15 -12 30 0t30 0'.repeat(7);
  const surface = `M${-60 + 20 * (frame % 3)} ${WATER}${crests}`;
  return [path(`${surface}V280H-60Z`, ['#4cc3f0', '#2492dc']), line(surface, 'white', 4, { opacity: 0.8 })];
}

/** Rocks across the water and back. `draught` is how deep it lies. */
export function float(draught) {
  return (picture) => (frame) => {
    const x = MIDDLE - 76 * Math.sin((2 * Math.PI * frame) / LAST);
    const figure = frame > 3 && frame <= 9 ? picture.flip() : picture;
    const turn = frame % LAST === 0 ? 0 : 7 * alternate(frame);
    return [
      figure
        .fit(166)
        .on(x, WATER + draught)
        .turned(turn, x, WATER),
      waves(frame),
    ];
  };
}

/** Leaps out of the water twice, and stays up the third time. */
export function leap() {
  const arc = [[270, 190, 40], [220, 130, 20], [MIDDLE, 104, -5], [104, 134, -35], [60, 204, -65]]; // prettier-ignore
  return (picture) => (frame) => {
    const [x, y, turn] = cycle(arc, frame);
    const drops = times(5, (i) => circle(12, 'white').at(x - 48 + 24 * i, 170 + 9 * Math.abs(i - 2)));
    return [picture.fit(150).rotate(turn).at(x, y), waves(frame), y > 180 && drops];
  };
}

function shower(frame, x) {
  const drop = (i) => line(`M${x - 40 + 20 * i} ${84 + 34 * ((i + frame) % 3)}v16`, '#2e86e8', 5);
  return [times(5, drop), cloud(130, { colours: ['white', '#dbe6f5', '#a9bcd8'] }).at(x, 46)];
}

/** The rain wakes a seed, which sprouts and grows up. */
export function grow() {
  const sprouted = 4;
  const plantAt = (picture, frame) => {
    if (frame === 0) return ellipse(20, 26, 'yellow', { stroke: 'brown' });
    if (frame <= sprouted) return icon('seedling', 22 + 12 * frame);
    return picture.fit(blend(70, 205, progress(frame, sprouted, LAST - 2)));
  };
  return (picture) => (frame) => [
    frame <= sprouted && shower(frame, MIDDLE),
    standing(plantAt(picture, frame), MIDDLE, GROUND - 8, {
      turn: frame > sprouted && frame < LAST ? 4 * alternate(frame) : 0,
    }),
    ellipse(110, 26, ['#b9834c', '#7c4c25']).at(MIDDLE, GROUND),
    frame >= LAST - 2 && twinkles(frame),
  ];
}

/** Swells on its branch, swings, falls and bounces. */
export function ripen() {
  // [size, y of its underside, turn]
  // prettier-ignore
  const poses = [[56, 104, 0], [74, 122, 0], [92, 140, 0], [110, 158, 0], [110, 158, 16], [110, 158, -16], [114, 204, 8],
    [120, GROUND, 0], [126, 200, -18], [132, GROUND, -6], [138, 234, 8], [144, GROUND, 4], [144, GROUND, 0]];
  const leaves = times(6, (i) =>
    ellipse(54, 26, ['#8fdc5a', '#3f9f34'])
      .rotate(35 * alternate(i))
      .at(130 + 38 * i, 26 + 12 * alternate(i)),
  );
  return (picture) => (frame) => {
    const [size, y, turn] = poses[frame];
    return [
      line('M340 20Q230 56 110 40', 'brown', 14),
      leaves,
      haze(size, size * 0.2, 'navy', 0.35).at(MIDDLE, GROUND - 2),
      picture
        .fit(size)
        .on(MIDDLE, y)
        .turned(turn, MIDDLE, y - size),
      frame === LAST && twinkles(frame),
    ];
  };
}

/** Rumbles, lifts off, and comes down again to land. */
export function launch() {
  const heights = [170, 170, 170, 150, 110, 50, -30, -30, 40, 100, 146, 170, 170];
  return (picture) => (frame) => {
    const shake = frame === 1 || frame === 2 ? 5 * alternate(frame) : 0;
    const billows = [-70, -30, 30, 70].map((x, i) =>
      cycle(smoke, frame + i)
        .scale(1.3)
        .at(MIDDLE + x, GROUND - 6),
    );
    return [
      picture
        .fit(150)
        .rotate(-45)
        .at(MIDDLE + shake, heights[frame]),
      frame % LAST > 0 && heights[frame] > 100 && billows,
      frame === LAST && twinkles(frame),
    ];
  };
}

/** Steps from side to side among musical notes, and takes a bow. */
export function dance() {
  const steps = [0, -40, -70, -40, 0, 40, 70, 40, 0, 0, 0, 0, 0];
  const ending = { 9: { lift: 44 }, 11: { turn: -18 } };
  return (picture) => (frame) => {
    const stepping = frame > 0 && frame < 9;
    const pose = stepping ? { turn: 12 * alternate(frame), lift: 12 } : ending[frame];
    const figure = steps[frame] > 0 ? picture.flip() : picture;
    const note = (x, i) =>
      symbol('music', 38, cycle(BRIGHT, frame + i))
        .outline(2)
        .at(x, 60 + 18 * alternate(frame + i));
    return [
      standing(figure.fit(172), MIDDLE + steps[frame], GROUND, pose),
      stepping ? [48, 282].map(note) : twinkles(frame),
    ];
  };
}

/** Brightens and spreads behind a shower that moves off. */
export function afterRain() {
  return (picture) => (frame) => {
    const shown = progress(frame, -2, 10);
    return [
      picture
        .fit(blend(170, 280, shown))
        .opacity(shown)
        .on(MIDDLE, 220),
      frame < 11 && shower(frame, 90 + 28 * frame),
      frame > 9 && twinkles(frame),
    ];
  };
}
