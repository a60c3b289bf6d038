// SVG to pixels and to picture files. A change here renders every picture again.
import { Resvg } from '@resvg/resvg-js';
import jpeg from 'jpeg-js';

const JPEG_QUALITY = 88;

function render(svg, background) {
  return new Resvg(svg, { background, font: { loadSystemFonts: false } }).render();
}

/** The bytes of a '.png' or '.jpg' file. */
export function encodePicture(svg, extension) {
  if (extension === '.png') return render(svg).asPng();
  const { width, height, pixels } = render(svg, 'white');
  return jpeg.encode({ width, height, data: pixels }, JPEG_QUALITY).data;
}
