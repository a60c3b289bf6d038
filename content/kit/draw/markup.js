// Small helpers for writing SVG.
import { createHash } from 'node:crypto';
import { hex } from './colour.js';

const round = (value) => (typeof value === 'number' ? Number(value.toFixed(4)) : value);

/** An element. Attribute names are written in SVG's own spelling; undefined ones are left out. */
export function tag(name, attributes, children = '') {
  const given = Object.entries(attributes).filter(([, value]) => value !== undefined);
  const written = given.map(([key, value]) => ` ${key}="${round(value)}"`).join('');
  return `<${name}${written}>${children}</${name}>`;
}

/** A gradient, filter or mask. Its id comes from its content, so drawings combine without clashes. */
export function definition(name, attributes, children) {
  const hash = createHash('sha1')
    .update(tag(name, attributes, children))
    .digest('hex');
  const id = `d${hash.slice(0, 10)}`;
  return { markup: tag('defs', {}, tag(name, { id, ...attributes }, children)), url: `url(#${id})` };
}

/** A stop is a colour, or { colour, opacity, at } with `at` from 0 to 1. */
function stopsOf(stops) {
  const written = stops.map((stop, i) => {
    const {
      colour,
      opacity,
      at = i / (stops.length - 1),
    } = typeof stop === 'object' ? stop : { colour: stop };
    return tag('stop', { offset: at, 'stop-color': hex(colour), 'stop-opacity': opacity });
  });
  return written.join('');
}

/** A fill that runs from top to bottom, or with `across` from left to right. */
export function gradient(stops, { across = false } = {}) {
  return definition('linearGradient', { x2: across ? 1 : 0, y2: across ? 0 : 1 }, stopsOf(stops));
}

/** A fill that runs outwards from the point (x, y), given in fractions of the shape. */
export function radial(stops, { x = 0.5, y = 0.5, radius = 0.5 } = {}) {
  return definition('radialGradient', { cx: x, cy: y, r: radius }, stopsOf(stops));
}

/** A fill that fades downwards from one opacity to another. */
export function fade(colour, from = 1, to = 0) {
  return gradient([from, to].map((opacity) => ({ colour, opacity })));
}

/** A shape with a fill: a colour, a list of colours from top to bottom, a gradient, or null for none. */
export function painted(name, geometry, fill, { stroke, strokeWidth = 3, dash, opacity } = {}) {
  const paint = Array.isArray(fill) ? gradient(fill) : fill;
  const pen = stroke && {
    stroke: hex(stroke),
    'stroke-width': strokeWidth,
    'stroke-linejoin': 'round',
    'stroke-linecap': 'round',
    'stroke-dasharray': dash?.join(' '),
    'stroke-opacity': opacity,
  };
  const colour = paint === null ? 'none' : (paint?.url ?? hex(paint));
  return (paint?.markup ?? '') + tag(name, { ...geometry, fill: colour, 'fill-opacity': opacity, ...pen });
}
