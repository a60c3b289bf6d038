// The strokes that the word table's own pictures are made of. Every picture is SVG on a square of
// 128 units, y down, in the flat style of the Noto pictures that it stands beside.

export const blob = (d, fill) => `<path d="${d}" fill="${fill}"/>`;

export const stroke = (d, colour, width) =>
  `<path d="${d}" fill="none" stroke="${colour}" stroke-width="${width}" ` +
  'stroke-linecap="round" stroke-linejoin="round"/>';

export const oval = (x, y, rx, ry, fill, degrees = 0) =>
  `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${fill}" ` +
  `transform="rotate(${degrees} ${x} ${y})"/>`;

export const dot = (x, y, radius, fill) => oval(x, y, radius, radius, fill);

export const slab = (x, y, width, height, radius, fill) =>
  `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${radius}" fill="${fill}"/>`;

/** A filled outline whose corners are rounded by a rim. */
export const rimmed = (d, fill, rim = fill, width = 5) => stroke(d, rim, width) + blob(d, fill);

export const gleam = (d, width = 3) => stroke(d, '#ffffff99', width);

const transformed = (transform, parts) => `<g transform="${transform}">${parts.join('')}</g>`;

export const turned = (degrees, ...parts) => transformed(`rotate(${degrees} 64 64)`, parts);

export const placed = (x, y, scale, ...parts) => transformed(`translate(${x} ${y}) scale(${scale})`, parts);

/** The parts, and their mirror image about the middle of the square. */
export const pair = (...parts) => parts.join('') + transformed('matrix(-1 0 0 1 128 0)', parts);

/** The outline through corners spread evenly round the middle, the first one at the top. */
export function ringOfCorners(radii) {
  const corners = radii.map((radius, i) => {
    const angle = (2 * Math.PI * i) / radii.length;
    const x = 64 + radius * Math.sin(angle);
    const y = 64 - radius * Math.cos(angle);
    return `${x.toFixed(1)} ${y.toFixed(1)}`;
  });
  return `M${corners.join('L')}Z`;
}

export const RED = '#f44336';
export const ORANGE = '#ff9100';
export const YELLOW = '#ffca28';
export const GREEN = '#6fbf3b';
export const BLUE = '#2f9bf0';
export const PURPLE = '#9c5fe0';
export const PINK = '#ff7fb0';
export const INK = '#2f2f2f';
export const WOOD = '#d99a55';
export const DARK_WOOD = '#a56a35';
export const STEEL = '#a9c3cf';
export const DARK_STEEL = '#6f93a3';
