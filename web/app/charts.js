// The charts: the cycle, the steps, the performance curves and the
// report's, drawn with uPlot.
import { t } from './i18n.js';
import uPlot from './uPlot.esm.js';
import { state } from './store.js';

// Tick labels as plain numbers with the point, whatever the browser's language.
export function plainTicks(u, splits) { return splits.map((v) => (v == null ? '' : String(v))); }

export function chartWidth(el) { return Math.max(260, Math.min(el.clientWidth || 400, 900)); }

// A chart follows its box: a resize or a zoom draws it again at the new width.
export const chartResizer = typeof ResizeObserver === 'function' ? new ResizeObserver((observed) => {
  for (const { target } of observed) {
    const chart = state.charts[target.id];
    const width = chartWidth(target);
    if (chart && chart.width !== width) chart.setSize({ width, height: chart.height });
  }
}) : null;

export function drawChart(id, data, series, options = {}) {
  const el = document.getElementById(id);
  const old = state.charts[id];
  // The same chart again with new points: only the data and the ranges change.
  if (old && old.series.length === series.length + 1 && old.width === chartWidth(el) && !options.redraw) {
    for (const [key, scale] of Object.entries(options.scales || {})) {
      if (scale.range) old.scales[key].range = scale.range;
    }
    old.setData(data);
    delete el.dataset.stale;
    el.title = '';
    return;
  }
  if (old) old.destroy();
  el.replaceChildren();
  delete el.dataset.stale;
  el.title = '';
  chartResizer?.observe(el);
  state.charts[id] = new uPlot({
    width: chartWidth(el), height: 240, title: options.title, scales: { x: { time: false }, ...(options.scales || {}) },
    series: [{ label: options.xLabel || 'x' }, ...series], legend: { live: false },
    axes: [{ label: (options.axisTitles || [])[0], values: plainTicks },
      { label: (options.axisTitles || [])[1], size: 64, values: plainTicks }],
  }, data, el);
}

export function renderCycleCharts(charts) {
  if (!charts) return;
  drawChart('speed-chart', [charts.motor_speed.x, charts.motor_speed.y],
    [{ label: t('Motor speed (RPM)'), stroke: '#1565c0', width: 2 }],
    { title: t('Moter speed'), xLabel: 's', scales: { y: { range: charts.speed_axis } } });
  drawChart('current-chart', [charts.vfd_current.x, charts.vfd_current.y, charts.unit_current.y],
    [{ label: t('VFD (A)'), stroke: '#c62828', width: 2 }, { label: t('ZUN (A)'), stroke: '#2e7d32', width: 2 }],
    { title: t('VFD & ZUN Current'), xLabel: 's', scales: { y: { range: charts.current_axis } } });
}

export function drawCurves() {
  const curves = state.catalogues.curves;
  const xs = [...new Set(curves.flatMap((c) => c.x))].sort((a, b) => a - b);
  const data = [xs, ...curves.map((c) => xs.map((x) => {
    const k = c.x.indexOf(x);
    return k >= 0 ? c.y[k] : null;
  }))];
  drawChart('curves-chart', data, curves.map((c) => ({
    label: c.duty === 0 ? t('Continuous') : c.name, stroke: `#${c.rgb.toString(16).padStart(6, '0')}`, width: 2, spanGaps: true,
  })), { title: t('ZUN Performance'), xLabel: t('Working time (sec)'),
    scales: { x: { time: false, distr: 3 }, y: { range: [60, 160] } },
    axisTitles: [t('Working time (sec)'), t('ZUN output current %')] });
}

// The report of the last case, as the PDF report lays it out: the core
// gives its blocks (title, headings, paragraphs, tables, charts) in order.
// A chart of the report. With `cache` (a Map), a chart of the same kind
// drawn before is moved here and given the new points: a click does not
// build a chart anew.
export function reportChart(chart, width, parent, cache) {
  const box = document.createElement('figure');
  box.className = 'report-chart';
  parent.append(box);
  const series = chart.series.filter((s) => s.x.length);
  const tables = series.map((s) => [s.x, s.y]);
  if (chart.marks.length) tables.push([chart.marks.map((m) => m.x), chart.marks.map((m) => m.y)]);
  if (!tables.length) return;
  const data = uPlot.join(tables);
  const labels = [...series.map((s) => s.name), ...(chart.marks.length ? [chart.marks.map((m) => m.label).join('; ')] : [])];
  let key = [chart.title, chart.x_title, chart.y_title, chart.bars, chart.log_x, width, labels.length,
    ...series.map((s) => s.colour)].join('|');
  while (cache?.get(key)?.used) key += '+';  // two alike in one result
  const old = cache?.get(key);
  if (old) {
    box.append(old.chart.root);
    old.chart.setData(data);
    old.chart.root.querySelectorAll('.u-legend .u-series .u-label').forEach((el, k) => {
      if (k > 0 && labels[k - 1] !== undefined) el.textContent = labels[k - 1];
    });
    old.used = true;
    return;
  }
  const colour = (c) => `#${c.toString(16).padStart(6, '0')}`;
  const made = new uPlot({
    width, height: 230, title: chart.title, legend: { live: false },
    scales: { x: { time: false, distr: chart.log_x ? 3 : 1 } },
    axes: [{ label: chart.x_title, values: plainTicks },
      { label: chart.y_title, size: 60, values: plainTicks }],
    series: [{}, ...series.map((s) => ({ label: s.name, stroke: colour(s.colour), width: 1.5, spanGaps: true,
      paths: chart.bars ? uPlot.paths.stepped({ align: 1 }) : undefined })),
    ...(chart.marks.length ? [{ label: labels[labels.length - 1], stroke: '#000', width: 0,
      points: { show: true, size: 9, stroke: '#000', fill: '#fff' } }] : [])],
  }, data, box);
  cache?.set(key, { chart: made, used: true });
}

// The report's blocks (title, headings, paragraphs, tables, charts) as
// elements, in order.
export function renderBlocks(blocks, parent, width, cache) {
  const add = (tag, text, into = parent) => {
    const el = document.createElement(tag);
    if (text !== undefined) el.textContent = text;
    into.append(el);
    return el;
  };
  for (const block of blocks) {
    if (block.type === 'title') {
      add('h1', block.text);
      add('p', block.subtitle).className = 'subtitle';
    } else if (block.type === 'heading') {
      add(parent.id === 'report' ? 'h2' : 'h3', block.text);
    } else if (block.type === 'paragraph') {
      add('p', block.text);
    } else if (block.type === 'page') {
      add('div').className = 'page-break';
    } else if (block.type === 'table') {
      const wrap = parent.id === 'report' ? parent : add('div');
      if (wrap !== parent) wrap.className = 'table-wrap';
      const table = add('table', undefined, wrap);
      const colgroup = add('colgroup', undefined, table);
      for (const share of block.shares) add('col', undefined, colgroup).style.width = `${share * 100}%`;
      const rows = [...block.rows];
      if (block.header && rows.length) {
        const tr = add('tr', undefined, add('thead', undefined, table));
        for (const cell of rows.shift()) add('th', cell, tr).scope = 'col';
      }
      const body = add('tbody', undefined, table);
      for (const row of rows) {
        const tr = add('tr', undefined, body);
        for (const cell of row) add('td', cell, tr);
      }
      if (block.note) add('p', block.note).className = 'note';
    } else if (block.type === 'drawing') {
      // The core's own SVG: its texts are escaped there.
      const svg = new DOMParser().parseFromString(block.svg, 'image/svg+xml').documentElement;
      const figure = add('figure');
      figure.className = 'report-drawing';
      figure.append(document.importNode(svg, true));
      figure.querySelector('svg').setAttribute('aria-label', block.title);
    } else if (block.type === 'charts') {
      const row = add('div');
      row.className = 'report-charts';
      for (const chart of block.charts) reportChart(chart, block.charts.length > 1 ? Math.floor(width / 2) - 10 : width, row, cache);
    }
  }
}
