// Backgrounds, and scenes with figures in them.
//
// A theme is { draw(sheet), props, horizon, time, colour, enclosed }: `draw` returns its layers, `props` are the icons that
// suit it, `horizon`, `time` and `colour` are its defaults, and an enclosed theme has no sky behind it.
import { cycle } from '../../lists.js';
import { canvas } from '../drawing.js';
import { asDrawing } from '../icons.js';
import { haze, rect } from '../shapes.js';
import { VIEW } from '../widgets.js';
import * as countryside from './countryside.js';
import * as faraway from './faraway.js';
import * as indoors from './indoors.js';
import { SHEET_HEIGHT, Sheet } from './sheet.js';
import { TIMES, sky } from './sky.js';

const THEMES = {
  ...countryside,
  ...faraway,
  ...indoors,
  night: { ...countryside.meadow, time: 'night', props: ['owl', 'tent', 'mushroom', 'hedgehog', 'rabbit'] },
  sunset: { ...countryside.pond, time: 'sunset', colour: '#9c9cf5' },
};

export const THEME_NAMES = Object.keys(THEMES);

// Props keep to the lower corners, since the games play in the middle: [distance from a side, depth, size].
const PROP_PLACES = [
  [128, 0.86, 66],
  [-116, 0.88, 62],
  [206, 0.94, 46],
  [-196, 0.95, 44],
  [48, 0.7, 58],
  [-44, 0.68, 56],
];

/** A drawing with a soft shadow under its feet, standing on (x, y). */
export function grounded(picture, x, y) {
  const shadow = haze(picture.width * 1.15, picture.width * 0.24, 'navy', 0.35);
  return [shadow.at(x, y - picture.height * 0.02), picture.on(x, y)];
}

/**
 * A background of any size.
 * - `seed` varies hills, clouds, colours and props: pass the family's number or the picture's name.
 * - `time` is 'day', 'morning', 'sunset' or 'night'; `colour` is that of the grass, water or wall.
 * - `horizon` is where the ground begins, as a fraction of the height from the top.
 * - `props` are up to six icon names or drawings for the lower corners; by default two that suit the theme.
 * - `veil` from 0 to 1 pales it all, to calm it behind a busy game.
 */
export function scenery(name, options = {}) {
  const theme = THEMES[name];
  if (!theme) throw new Error(`unknown scenery "${name}": there are ${THEME_NAMES.join(', ')}`);
  const { width = VIEW.width, height = VIEW.height, seed = 1, colour = theme.colour, veil = 0 } = options;
  const { time = theme.time ?? 'day', horizon = theme.horizon ?? 0.62 } = options;
  if (!TIMES[time]) throw new Error(`unknown time "${time}": there are ${Object.keys(TIMES).join(', ')}`);

  const sheetWidth = (SHEET_HEIGHT * width) / height;
  const sheet = new Sheet({
    width: sheetWidth,
    horizon: horizon * SHEET_HEIGHT,
    seed: `${name}${seed}`,
    colour,
  });
  const land = canvas(sheet.width, sheet.height, theme.draw(sheet));
  const light = !theme.enclosed && TIMES[time].light;
  const picture = canvas(
    sheet.width,
    sheet.height,
    !theme.enclosed && sky(sheet, time),
    light ? land.lit(light) : land,
    placeProps(sheet, options.props ?? sheet.random.shuffle(theme.props).slice(0, 2)),
    veil > 0 && rect(sheet.width, sheet.height, 'white', { opacity: veil }),
  );
  return picture.stretch(width, height).rounded(0);
}

function placeProps(sheet, props) {
  return props.map((prop, i) => {
    const [distance, depth, size] = cycle(PROP_PLACES, i);
    return grounded(asDrawing(prop).fit(size), sheet.side(distance), sheet.depth(depth));
  });
}

// In fractions of the picture: [x, y, size].
const BESIDE_FIGURE = [
  [0.15, 0.93, 0.27],
  [0.86, 0.94, 0.26],
  [0.24, 0.74, 0.18],
  [0.78, 0.74, 0.18],
  [0.33, 0.98, 0.14],
  [0.68, 0.98, 0.14],
];
const OVERHEAD = [
  [0.17, 0.22, 0.2],
  [0.83, 0.2, 0.19],
  [0.5, 0.12, 0.14],
  [0.1, 0.47, 0.14],
  [0.9, 0.46, 0.14],
];

/**
 * A picture from a description: `figure` stands large in the middle of `setting`, up to six `props` stand beside
 * it, and up to five things fly or swim `above`. Each is an icon name or a drawing. Other options go to `scenery`.
 */
export function scene({ setting, figure, props = [], above = [], figureSize = 0.56, ...options }) {
  if (props.length > BESIDE_FIGURE.length || above.length > OVERHEAD.length) {
    throw new Error(`a scene has room for ${BESIDE_FIGURE.length} props and ${OVERHEAD.length} things above`);
  }
  const background = scenery(setting, { ...options, props: [] });
  const { width, height } = background;
  const placed = (thing, [x, y, size]) => [
    asDrawing(thing).fit(size * Math.min(width, height)),
    x * width,
    y * height,
  ];
  const standing = props.map((prop, i) => placed(prop, BESIDE_FIGURE[i]));
  if (figure) standing.push(placed(figure, [0.5, 0.9, figureSize]));
  const flying = above.map((thing, i) => placed(thing, OVERHEAD[i]));
  return background.with(
    flying.map(([picture, x, y]) => picture.at(x, y)),
    standing.sort((a, b) => a[2] - b[2]).map((place) => grounded(...place)),
  );
}
