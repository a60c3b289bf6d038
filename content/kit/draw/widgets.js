// The house style: glossy plates with a white rim, and what is made of them. Sizes include rim and shadow.
import { times } from '../lists.js';
import { CREAM_FILL, lighten, mix, tone } from './colour.js';
import { canvas } from './drawing.js';
import { asDrawing } from './icons.js';
import { row } from './layout.js';
import { lettering } from './lettering.js';
import { fade, radial } from './markup.js';
import { circle, ellipse, line, path, polar, polygon, rect, sparkle, star } from './shapes.js';
import { symbol } from './symbols.js';

/** The size of the window, for backgrounds. */
export const VIEW = { width: 800, height: 480 };

/** A game's place, in percent of the window with y up, as [x, y] on a background. */
export function fromPercent([x, y]) {
  return [8 * x, VIEW.height - 4.8 * y];
}

const clamp = (value, low, high) => Math.max(low, Math.min(high, value));

/** A drawing stays as it is; a text or a number becomes lettering that suits a plate of that colour. */
function labelOn(colour, content, size) {
  if (typeof content === 'object') return content;
  return lettering(content, { size, outline: ['cream', 'white'].includes(colour) ? undefined : colour });
}

export function plate(width, height, colour = 'yellow', { radius = Math.min(width, height) * 0.26 } = {}) {
  const { light, main, dark } = tone(colour);
  const rim = clamp(Math.min(width, height) * 0.048, 2, 7);
  const [faceWidth, faceHeight] = [width - 2 * rim, height - 3 * rim];
  const inner = { radius: Math.max(0, radius - rim) };
  const glossHeight = Math.min(faceHeight * 0.42, rim * 9);
  const face = canvas(
    faceWidth,
    faceHeight,
    rect(faceWidth, faceHeight, mix(main, dark, 0.4), inner),
    rect(faceWidth, faceHeight - rim, [light, main], inner).from(0, 0),
  );
  const gloss = rect(faceWidth - 2 * rim, faceHeight - 2 * rim, 'white', { radius: inner.radius - rim });
  const sheen = rect(faceWidth, glossHeight, fade('white', 0.6, 0.08), { radius: glossHeight / 2 }).from(
    0,
    rim,
  );
  return canvas(
    width,
    height,
    rect(width, height - rim, 'navy', { radius, opacity: 0.28 }).from(0, rim),
    rect(width, height - rim, 'white', { radius }).from(0, 0),
    face.with(canvas(faceWidth, faceHeight, sheen).clip(gloss)).from(rim, rim),
  );
}

/** A plate with a text or a drawing on it, made smaller if it would not fit. */
export function labelled(content, width, height, colour = 'yellow', { size = height * 0.54, radius } = {}) {
  const margin = Math.min(width, height) * 0.26;
  const label = labelOn(colour, content, size).within(width - margin * 1.25, height - margin);
  return plate(width, height, colour, { radius }).with(label.at(width / 2, height * 0.47));
}

/** A square plate with a text or a drawing. */
export function tile(content, colour = 'yellow', size = 96) {
  return labelled(content, size, size, colour, { size: size * 0.62 });
}

function embossed(name, size, colour) {
  const below = symbol(name, size, tone(colour).dark).opacity(0.55);
  return canvas(size, size, below.from(0, size * 0.05), symbol(name, size));
}

/** `sign` is the name of a symbol, or a drawing. */
export function roundButton(sign, colour = 'blue', size = 66) {
  const face = typeof sign === 'string' ? embossed(sign, size * 0.52, colour) : sign.fit(size * 0.58);
  return plate(size * 0.955, size, colour, { radius: size / 2 }).with(face.at(size * 0.4775, size * 0.465));
}

/** A round button for each of the symbols `ways`, which stands for the * in `name`. */
export function addArrowButtons(assets, name, ways, colour, size) {
  for (const way of ways) assets.picture(name.replace('*', way), roundButton(way, colour, size));
}

/** A pill with a text, led by an optional `sign`: the name of a symbol, or a drawing. */
export function textButton(text, colour = 'yellow', { width = 180, height = 66, sign } = {}) {
  const mark = typeof sign === 'string' ? embossed(sign, height * 0.46, colour) : sign?.fit(height * 0.56);
  const label = row([mark, labelOn(colour, text, height * 0.48)], { gap: height * 0.1 });
  return labelled(label.within(width - height * 0.55, height), width, height, colour, { radius: height / 2 });
}

/** A calm cream surface with a coloured border, for dark text or pictures. */
export function panel(width, height, colour = 'cream', { radius, border, fill = CREAM_FILL } = {}) {
  const edge = border ?? clamp(Math.min(width, height) * 0.035, 3, 10);
  const corner = radius ?? clamp(Math.min(width, height) * 0.14, 10, 40);
  const { light, main, dark } = tone(colour);
  const frame = colour === 'cream' ? [lighten(dark), dark] : [light, main];
  const inset = (by, paint) =>
    rect(width - 2 * by, height - edge * 0.6 - 2 * by, paint, { radius: corner - by }).from(by, by);
  return canvas(
    width,
    height,
    rect(width, height - edge, 'navy', { radius: corner, opacity: 0.22 }).from(0, edge),
    inset(0, 'white'),
    inset(edge * 0.45, frame),
    inset(edge * 1.45, fill),
  );
}

/** A picture that fills a coloured frame: a thumbnail of a scene. */
export function framed(picture, width, height, colour = 'yellow') {
  const side = Math.min(width, height);
  const edge = clamp(side * 0.075, 5, 16);
  const view = picture.cover(width - 2 * edge, height - 2.6 * edge).rounded(side * 0.14 - edge * 0.6);
  return plate(width, height, colour, { radius: side * 0.14 }).with(view.from(edge, edge));
}

/** A picture in a window, over its caption. With `fill` the picture is a scene that covers the window. */
export function card(picture, caption, colour = 'blue', { width = 190, height = 250, fill = false } = {}) {
  const side = Math.min(width, height);
  const edge = side * 0.075;
  const captionHeight = side * 0.27;
  const size = [width - 2 * edge, height - edge * 1.6 - captionHeight];
  const drawing = asDrawing(picture);
  const view = fill
    ? drawing.cover(...size)
    : rect(...size, CREAM_FILL).with(drawing.fit(size[0] * 0.84, size[1] * 0.84));
  const label = labelOn(colour, caption, captionHeight * 0.62).within(size[0], captionHeight * 0.85);
  return plate(width, height, colour, { radius: side * 0.14 }).with(
    view.rounded(side * 0.09).from(edge, edge),
    label.at(width / 2, height - edge * 0.8 - captionHeight / 2),
  );
}

/** The back of a memory card. It is symmetrical, since it is seen mirrored at the end of a turn. */
export function cardBack(width, height, colour, radius) {
  const middle = [width / 2, height * 0.48];
  const glint = (i) => sparkle(width * 0.12).at(...polar(...middle, width * 0.39, 45 + 90 * i));
  return plate(width, height, colour, { radius }).with(
    circle(width * 0.58, 'white', { opacity: 0.3 }).at(...middle),
    star(width * 0.46).at(width / 2, height * 0.465),
    times(4, glint),
  );
}

/** A heading on a ribbon. */
export function banner(text, colour = 'red', { width = 360, height = 84 } = {}) {
  const { light, main, dark } = tone(colour);
  const unit = height / 100;
  const tailOutline = 'M72 30H4L22 63L4 96H72Z';
  const tail = canvas(76, 100, path(tailOutline, mix(main, dark, 0.4), { stroke: 'white', strokeWidth: 4 }))
    .with(path('M42 78L70 94V78Z', dark))
    .scale(unit);
  const band = rect(width - 80 * unit, 80 * unit, [light, main], {
    radius: 14 * unit,
    stroke: 'white',
    strokeWidth: 4 * unit,
  });
  const label = labelOn(colour, text, 52 * unit).within(band.width - 30 * unit, 66 * unit);
  return canvas(
    width,
    height,
    tail.from(0, 0),
    tail.flip().at(width, 0, [1, 0]),
    band.with(label).from(40 * unit, 0),
  );
}

/** A screen's title, placed at the top of its background. */
export function titleBanner(text, colour, { x = VIEW.width / 2, y = 52 } = {}) {
  return banner(text, colour, { width: 340, height: 72 }).at(x, y);
}

/** A speech bubble round a text or a drawing. Its tail points down, at the fraction `tail` of its width. */
export function speechBubble(content, width, height, { colour = 'orange', tail = 0.25, size = 30 } = {}) {
  const drop = Math.min(22, height * 0.2);
  const [x, base] = [width * tail, height - drop - 4];
  const tip = [[x - drop * 0.6, base], [x - drop * 0.4, height - 2], [x + drop * 0.8, base]]; // prettier-ignore
  const label = typeof content === 'object' ? content : lettering(content, { size, wrap: width - 36 });
  const body = rect(width, height - drop, 'white', { radius: 26, stroke: colour, strokeWidth: 4 });
  return canvas(
    width,
    height,
    polygon(tip, colour, { stroke: colour, strokeWidth: 4 }),
    body.with(label.within(width - 28, height - drop - 20)).from(0, 0),
    polygon(tip, 'white').moved(0, -2),
  );
}

/** A balloon `width` wide, with an optional text or drawing. `string` is the string's length in widths. */
export function balloon(colour, content = null, { width = 100, string = 0.45 } = {}) {
  const { light, main, dark } = tone(colour);
  const skin = radial([lighten(light, 0.2), main], { x: 0.35, y: 0.28, radius: 0.62 });
  const pen = { stroke: mix(main, dark, 0.7), strokeWidth: 2 };
  const length = string * 100;
  const label = content === null ? null : labelOn(colour, content, 62).within(72, 66);
  return canvas(
    100,
    124 + length,
    string > 0 && line(`M50 120q-10 ${length / 4} 0 ${length / 2}t0 ${length / 2}`, dark, 2),
    path('M50 112L42 123H58Z', main, pen),
    path('M50 1C80 1 99 24 99 52C99 84 70 115 50 115C30 115 1 84 1 52C1 24 20 1 50 1Z', skin, pen),
    ellipse(13, 27, 'white', { opacity: 0.65 }).rotate(35).at(24, 26),
    label?.at(50, 55),
  ).scale(width / 100);
}

/** A translucent sheet over the whole window. */
export function shade(opacity = 0.6, colour = '#141a3c') {
  return rect(VIEW.width, VIEW.height, colour, { opacity });
}
