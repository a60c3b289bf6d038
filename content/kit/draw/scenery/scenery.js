// Backgrounds, and scenes with figures in them.
//
// A theme is { draw(sheet), horizon, time, colour, enclosed }: `draw` returns its layers, `horizon`, `time` and
// `colour` are its defaults, and an enclosed theme has no sky behind it.
import { canvas } from '../drawing.js';
import { asDrawing } from '../icons.js';
import { haze, rect } from '../shapes.js';
import { VIEW } from '../widgets.js';
import * as countryside from './countryside.js';
import * as faraway from './faraway.js';
import * as farmsteads from './farmsteads.js';
import * as indoors from './indoors.js';
import { SHEET_HEIGHT, Sheet } from './sheet.js';
import { TIMES, sky } from './sky.js';

const THEMES = {
  ...countryside,
  ...faraway,
  ...farmsteads,
  ...indoors,
  night: { ...countryside.meadow, time: 'night' },
  sunset: { ...countryside.pond, time: 'sunset', colour: '#9c9cf5' },
};

export const THEME_NAMES = Object.keys(THEMES);

// Props keep to the lower corners, since the games play in the middle: [distance from a side, depth, size].
const PROP_PLACES = [
  [128, 0.86, 66],
  [-116, 0.88, 62],
];

/** A drawing with a soft shadow under its feet, standing on (x, y). */
export function grounded(picture, x, y) {
  const shadow = haze(picture.width * 1.15, picture.width * 0.24, 'navy', 0.35);
  return [shadow.at(x, y - picture.height * 0.02), picture.on(x, y)];
}

/**
 * A background of any size.
 * - `seed` varies hills, clouds and colours: pass the family's number or the picture's name.
 * - `time` is 'day', 'morning', 'sunset' or 'night'; `colour` is that of the grass, water or wall.
 * - `horizon` is where the ground begins, as a fraction of the height from the top.
 * - `props` are an icon name or a drawing for each of the two lower corners.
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
    placeProps(sheet, options.props ?? []),
    veil > 0 && rect(sheet.width, sheet.height, 'white', { opacity: veil }),
  );
  return picture.stretch(width, height).rounded(0);
}

function placeProps(sheet, props) {
  return props.map((prop, i) => {
    const [distance, depth, size] = PROP_PLACES[i];
    return grounded(asDrawing(prop).fit(size), sheet.side(distance), sheet.depth(depth));
  });
}

/** `figure`, an icon name or a drawing, stands large in the middle of `setting`. Other options go to `scenery`. */
export function scene({ setting, figure, figureSize = 0.56, ...options }) {
  const background = scenery(setting, options);
  const { width, height } = background;
  const picture = asDrawing(figure).fit(figureSize * Math.min(width, height));
  return background.with(grounded(picture, width / 2, height * 0.9));
}
