// Draws the page's app icons from the program's icon, in Debian's chromium:
//   node web/tools/make-icons.mjs
// writes web/app/icons/icon-192.png, icon-512.png (for the web app
// manifest) and apple-touch-icon.png (180 px, for Safari), and copies the
// SVG beside them. Run it again when packaging/org.zunst.ZunSt.svg changes.
import { copyFileSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch } from '../tests/browser.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const svg = readFileSync(join(root, 'packaging', 'org.zunst.ZunSt.svg'), 'utf8');
const out = join(root, 'web', 'app', 'icons');
const browser = await launch();
for (const [name, size] of [['icon-192.png', 192], ['icon-512.png', 512], ['apple-touch-icon.png', 180]]) {
  const page = await browser.newPage({ viewport: { width: size, height: size } });
  const sized = svg.replace(/width="128" height="128"/, `width="${size}" height="${size}"`);
  await page.setContent(`<html><body style="margin:0;background:transparent">${sized}</body></html>`);
  await page.screenshot({ path: join(out, name), omitBackground: true, clip: { x: 0, y: 0, width: size, height: size } });
  await page.close();
}
copyFileSync(join(root, 'packaging', 'org.zunst.ZunSt.svg'), join(out, 'icon.svg'));
await browser.close();
