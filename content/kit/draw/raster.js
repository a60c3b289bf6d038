// SVG to pixels and to picture files. A change here renders every picture again.
import { Resvg } from '@resvg/resvg-js';
import jpeg from 'jpeg-js';
import { PNG } from 'pngjs';

const JPEG_QUALITY = 88;

/** The size of the picture in the view, as the drawing gave it. */
export function viewSize(svg) {
  return svg
    .match(/data-size="(\d+) (\d+)"/)
    .slice(1)
    .map(Number);
}

/**
 * RGBA rows from the top, not premultiplied, with `density` pixels to a unit of the drawing. Only the top left
 * corner given by `data-size` is kept.
 */
export function renderPixels(svg, background, density = 1) {
  const [width, height] = viewSize(svg).map((length) => length * density);
  const fitTo = { mode: 'zoom', value: density };
  const sheet = new Resvg(svg, { background, fitTo, font: { loadSystemFonts: false } }).render();
  const { pixels } = sheet;
  const stride = sheet.width * 4;
  const data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) pixels.copy(data, y * width * 4, y * stride, y * stride + width * 4);
  for (let i = 0; i < data.length; i += 4) {
    const alpha = data[i + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = i; channel < i + 3; channel++) {
      data[channel] = Math.min(255, Math.round((data[channel] * 255) / alpha));
    }
  }
  return { width, height, data };
}

/** The bytes of a '.png' or '.jpg' file. */
export function encodePicture(svg, extension, density = 1) {
  if (extension === '.jpg') return jpeg.encode(renderPixels(svg, 'white', density), JPEG_QUALITY).data;
  // Without a row filter, flat art like ours decodes in less than half the time and is no larger.
  return PNG.sync.write(renderPixels(svg, undefined, density), {
    filterType: 0,
    deflateLevel: 6,
    deflateStrategy: 0,
  });
}
