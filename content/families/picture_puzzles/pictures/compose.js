// Turns a story into a picture whose cells all look different.
//
// A story is [setting, figure, things beside it, things above it]. The setting is a theme of scenery, with a time of
// day after it if it has one; the rest are names from cast.js, the most important first.
import { grounded, scenery, seededRandom } from '../../../kit/draw.js';
import { drawThing } from './cast.js';
import { barestTwin, filePixels } from './likeness.js';
import { NIGHT_AIR, SETTINGS } from './settings.js';

// Places are [x, y, size] in fractions of the picture, the size of its height (or less, in a narrow one).
// What stands has its feet at y.
// prettier-ignore
const SQUARE_LAYOUTS = [
  {
    figure: [0.5, 0.88, 0.6],
    beside: [[0.14, 0.96, 0.25], [0.87, 0.96, 0.22], [0.66, 0.985, 0.13]],
    above: [[0.13, 0.33, 0.17], [0.86, 0.3, 0.17]],
  },
  {
    figure: [0.63, 0.9, 0.62],
    beside: [[0.18, 0.92, 0.29], [0.42, 0.98, 0.16], [0.9, 0.98, 0.15]],
    above: [[0.19, 0.36, 0.2], [0.56, 0.13, 0.15]],
  },
  {
    figure: [0.38, 0.89, 0.61],
    beside: [[0.82, 0.94, 0.29], [0.11, 0.98, 0.17], [0.58, 0.98, 0.14]],
    above: [[0.82, 0.36, 0.2], [0.45, 0.13, 0.15]],
  },
];

// prettier-ignore
const WIDE_LAYOUTS = [
  {
    figure: [0.52, 0.87, 0.58],
    beside: [[0.2, 0.88, 0.35], [0.82, 0.89, 0.31], [0.36, 0.98, 0.17], [0.67, 0.98, 0.16], [0.06, 0.98, 0.15], [0.94, 0.98, 0.14]],
    above: [[0.24, 0.35, 0.18], [0.77, 0.33, 0.18], [0.44, 0.13, 0.15], [0.92, 0.12, 0.15]],
  },
  {
    figure: [0.66, 0.88, 0.6],
    beside: [[0.33, 0.85, 0.36], [0.12, 0.94, 0.28], [0.91, 0.97, 0.2], [0.46, 0.98, 0.16], [0.27, 0.99, 0.13], [0.76, 0.99, 0.12]],
    above: [[0.36, 0.32, 0.19], [0.1, 0.3, 0.16], [0.58, 0.12, 0.15], [0.91, 0.33, 0.15]],
  },
];

// Keeps clear of the corners, which a rounded picture lacks.
// prettier-ignore
const ROUNDED_LAYOUT = {
  figure: [0.5, 0.84, 0.62],
  beside: [[0.22, 0.84, 0.21], [0.74, 0.88, 0.16]],
  above: [[0.7, 0.19, 0.17]],
};

const FLOATING_HEIGHT = 0.52;
// In cells.
const FILLER_SIZE = 0.62;

const namesIn = (text) => text.split(' ').filter(Boolean);

/**
 * `seed` varies the scenery and the layout. With `cuts`, each { columns, rows }, small things are added until no two
 * cells of any one cut look alike; if that cannot be done, the build stops. Cells are judged as they will look in the
 * saved `file`, '.png' or '.jpg', since compression can blur a faint difference away.
 */
export function compose(story, { width, height, seed, cuts = [], file = '.png', rounded = false }) {
  const [theme, time] = namesIn(story[0]);
  const setting = { ...SETTINGS[theme], ...(time === 'night' && { air: NIGHT_AIR }) };
  const random = seededRandom(seed);
  const backdrop = scenery(theme, { width, height, seed, time, horizon: setting.horizon });
  const layout = rounded ? ROUNDED_LAYOUT : random.pick(width > height * 1.3 ? WIDE_LAYOUTS : SQUARE_LAYOUTS);
  const actors = placeActors(story, layout, backdrop, setting);
  if (cuts.length === 0) return backdrop.with(actors);

  const cast = story.slice(1).flatMap(namesIn);
  const spare = (names) => random.shuffle(namesIn(names).filter((name) => !cast.includes(name)));
  const [air, ground] = [spare(setting.air), spare(setting.ground)];
  const fillers = new Map();
  for (;;) {
    const picture = backdrop.with([...fillers.values()], actors);
    const pixels = filePixels(picture, file);
    const [cut, twin] = cuts.map((each) => [each, barestTwin(pixels, each)]).find(([, found]) => found) ?? [];
    if (!twin) return picture;
    const key = `row ${twin.row + 1}, column ${twin.column + 1} of ${cut.columns} x ${cut.rows}`;
    const name = (twin.row < cut.rows * 0.7 ? air : ground).pop();
    if (!name) throw new Error(`in "${story.join(', ')}" the cell in ${key} looks like another`);
    fillers.set(key, placeFiller(name, twin, height / cut.rows, random));
  }
}

function placeActors([, figure, beside, above], layout, { width, height }, { floats }) {
  const draw = (name, [x, , size]) =>
    drawThing(name, size * Math.min(width * 1.25, height), { facingRight: x < 0.45 });
  const stand = (name, place) => grounded(draw(name, place), place[0] * width, place[1] * height);
  const hover = (name, place) => draw(name, place).at(place[0] * width, place[1] * height);
  // The rim sets a blue figure off against water or sky.
  const float = (name, place) =>
    draw(name, place)
      .outline(height / 120)
      .at(place[0] * width, FLOATING_HEIGHT * height);
  return [
    namesIn(above).map((name, i) => hover(name, layout.above[i])),
    (floats ? float : stand)(figure, layout.figure),
    namesIn(beside).map((name, i) => stand(name, layout.beside[i])),
  ];
}

function placeFiller(name, { column, row }, cellSize, random) {
  const [x, y] = [column, row].map((index) => (index + random.between(0.38, 0.62)) * cellSize);
  return drawThing(name, cellSize * FILLER_SIZE)
    .rotate(random.between(-12, 12))
    .at(x, y);
}
