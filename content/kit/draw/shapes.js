// Plain shapes. A style is { stroke, strokeWidth, dash, opacity }; fills are described at `painted`.
import { times } from '../lists.js';
import { tone } from './colour.js';
import { Layer, canvas, hull, svg } from './drawing.js';
import { painted, radial } from './markup.js';

const strokeOf = ({ stroke, strokeWidth = 3 }) => (stroke ? strokeWidth : 0);

// These are drawings; their stroke stays inside their size.

export function rect(width, height, fill, { radius = 0, ...style } = {}) {
  const pen = strokeOf(style);
  const rx = Math.max(0, Math.min(radius, width / 2, height / 2) - pen / 2);
  const geometry = { x: pen / 2, y: pen / 2, width: width - pen, height: height - pen, rx };
  return svg(width, height, painted('rect', geometry, fill, style));
}

export function ellipse(width, height, fill, style = {}) {
  const pen = strokeOf(style);
  const geometry = { cx: width / 2, cy: height / 2, rx: (width - pen) / 2, ry: (height - pen) / 2 };
  return svg(width, height, painted('ellipse', geometry, fill, style));
}

export function circle(diameter, fill, style) {
  return ellipse(diameter, diameter, fill, style);
}

/** A soft spot of light or shade that fades towards its edge. */
export function haze(width, height, colour, opacity = 1) {
  const stops = [1, 0.62, 0.2, 0].map((share) => ({ colour, opacity: opacity * share }));
  return ellipse(width, height, radial(stops));
}

// These are layers, in the coordinates of the canvas that they are put on.

export function path(commands, fill, style) {
  return new Layer(painted('path', { d: commands }, fill, style));
}

export function polygon(points, fill, style) {
  return new Layer(painted('path', { d: `M${points.join('L')}Z` }, fill, style), hull(points));
}

/** A line with round ends, through a list of [x, y] or along SVG path commands. */
export function line(route, colour, width = 3, style = {}) {
  const commands = Array.isArray(route) ? `M${route.join('L')}` : route;
  return path(commands, null, { stroke: colour, strokeWidth: width, ...style });
}

/** Path commands for a smooth curve through a list of [x, y]. */
export function curve(points) {
  const point = (i) => points[Math.max(0, Math.min(points.length - 1, i))];
  const handle = (i, side) =>
    [0, 1].map((axis) => point(i)[axis] + (side * (point(i + 1)[axis] - point(i - 1)[axis])) / 6);
  const spans = times(points.length - 1, (i) => `C${handle(i, 1)} ${handle(i + 1, -1)} ${point(i + 1)}`);
  return `M${points[0]}${spans.join('')}`;
}

/** The point at `radius` from (x, y), `degrees` clockwise from straight up. */
export function polar(x, y, radius, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [x + radius * Math.sin(angle), y - radius * Math.cos(angle)];
}

/** The corners of a star about (x, y). */
export function starPoints(x, y, outer, inner, tips = 5) {
  return times(tips * 2, (i) => polar(x, y, i % 2 ? inner : outer, (i * 180) / tips));
}

// Glossy tokens.

export function ball(diameter, colour) {
  const { light, main, dark } = tone(colour);
  const skin = radial([light, main], { x: 0.35, y: 0.28, radius: 0.65 });
  const glint = ellipse(26, 15, 'white', { opacity: 0.7 }).rotate(-35);
  return circle(100, skin, { stroke: dark, strokeWidth: 3.5 }).with(glint.at(32, 26)).fit(diameter);
}

export function star(size, colour = 'yellow') {
  const { light, main, dark } = tone(colour);
  const corners = starPoints(50, 51, 45, 24);
  return canvas(
    100,
    96,
    polygon(corners, dark, { stroke: dark, strokeWidth: 12 }),
    polygon(corners, main, { stroke: main, strokeWidth: 6 }),
    polygon(starPoints(50, 49.5, 40, 21), [light, main]),
    ellipse(14, 7, 'white', { opacity: 0.8 }).rotate(-50).at(43, 32),
  ).fit(size);
}

export function heart(size, colour = 'red') {
  const { light, main, dark } = tone(colour);
  const outline = 'M50 87C22 68 3 51 3 29C3 2 38 -6 50 20C62 -6 97 2 97 29C97 51 78 68 50 87Z';
  const glint = ellipse(22, 11, 'white', { opacity: 0.7 }).rotate(-40);
  return canvas(
    100,
    90,
    path(outline, [light, main], { stroke: dark, strokeWidth: 4 }),
    glint.at(23, 22),
  ).fit(size);
}

/** A four-pointed glint. */
export function sparkle(size, fill = 'white') {
  return canvas(100, 100, path('M50 0Q56 44 100 50Q56 56 50 100Q44 56 0 50Q44 44 50 0Z', fill)).fit(size);
}
