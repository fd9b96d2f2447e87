// The cases the page must size exactly as zun-size does: the worked
// examples, a grid of ordinary duties and elevators, and entries that fail.
export const SIMPLE_EXAMPLE = { voltage: '380', condition: 'dc', current: '20', temperature: '45', time: '10', period: '40' };
export const ELEVATOR_EXAMPLE = {
  suspension: '1:1', voltage: '380', 'max-load': '1000', 'car-weight': '1200', speed: '60', 'cable-diameter': '0.4',
  inertia: '0.05', 'reduction-ratio': '30', 'vfd-voltage': '380', 'source-voltage': '380', t1: '2', t2: '5', t3: '2', t4: '10',
};

export function simpleCases() {
  const cases = [];
  const voltages = ['220', '380', '440', ''];
  const currents = ['5', '20', '37.5', '120', '450', '0.1'];
  const temperatures = ['25', '45', '50', '-10'];
  const timesPeriods = [['10', '40'], ['2', '100'], ['30', '60'], ['400', '400'], ['0.5', '3']];
  let k = 0;
  for (const voltage of voltages) {
    for (const current of currents) {
      const [time, period] = timesPeriods[k % timesPeriods.length];
      cases.push({ voltage, condition: k % 2 ? 'ac' : 'dc', current, temperature: temperatures[k % temperatures.length], time, period });
      ++k;
    }
  }
  for (const voltage of ['220', '380', '440']) {
    for (const current of ['10', '60', '300']) {
      cases.push({ voltage, condition: 'dc', current, temperature: '40', continuous: true });
    }
  }
  // Energy entries beside the duty.
  for (const [hours, price, unit] of [['2000', '0.15', '3000'], ['8760', '0.3', ''], ['500', '', '1000']]) {
    cases.push({ ...SIMPLE_EXAMPLE, 'hours-per-year': hours, 'energy-price': price, 'unit-price': unit, currency: 'EUR' });
  }
  cases.push({ ...SIMPLE_EXAMPLE, voltage: '', 'hours-per-year': '2000' });
  // Entries that fail, each where it fails.
  const bad = [
    { current: 'abc' }, { current: '' }, { current: '1,5' }, { temperature: 'x' }, { time: '0' }, { period: '0' },
    { time: '50', period: '40' }, { current: '1e999' }, { time: '-3' }, { temperature: '1e40' }, { current: '-20' },
    { period: 'ten' }, { time: '0.04' }, { time: '401', period: '500' }, { current: '  20  ' }, { current: '2e1' },
    { temperature: '60' }, { current: '0' }, { 'hours-per-year': 'many' }, { 'energy-price': '-1' },
  ];
  for (const change of bad) cases.push({ ...SIMPLE_EXAMPLE, ...change });
  // A grid of working times and periods.
  for (const time of ['1', '5', '12.3', '60', '150']) {
    for (const period of ['20', '90', '300']) cases.push({ ...SIMPLE_EXAMPLE, condition: 'ac', time, period: String(Math.max(Number(period), Number(time))) });
  }
  // Currents across every model of each class.
  const currentsAcross = ['1', '3', '8', '15', '25', '40', '65', '90', '130', '200', '280', '380'];
  for (const [v, voltage] of ['220', '380', '440'].entries()) {
    for (const [c, current] of currentsAcross.entries()) {
      const [time, period] = timesPeriods[(v + c) % timesPeriods.length];
      cases.push({ voltage, condition: c % 2 ? 'dc' : 'ac', current, temperature: temperatures[c % temperatures.length], time, period });
    }
  }
  return cases;
}

export function elevatorCases() {
  const cases = [];
  const loads = [['630', '800'], ['1000', '1200'], ['1600', '1900'], ['320', '450']];
  const speeds = ['30', '60', '90', '150'];
  let k = 0;
  for (const [maxLoad, carWeight] of loads) {
    for (const speed of speeds) {
      cases.push({
        ...ELEVATOR_EXAMPLE, 'max-load': maxLoad, 'car-weight': carWeight, speed,
        suspension: k % 3 ? '1:1' : '2:1', voltage: ['220', '380', '440', '380'][k % 4],
        t1: ['2', '1.5', '3'][k % 3], t3: ['2', '2.5'][k % 2],
      });
      ++k;
    }
  }
  for (const t2 of ['1', '3', '8', '15', '30']) {
    for (const t4 of ['5', '20']) cases.push({ ...ELEVATOR_EXAMPLE, t2, t4 });
  }
  for (const [inertia, ratio] of [['0.02', '25'], ['0.1', '35'], ['0.3', '40'], ['1.5', '50']]) {
    cases.push({ ...ELEVATOR_EXAMPLE, inertia, 'reduction-ratio': ratio, 'pf-motor': '0.85', 'pf-generator': '0.9' });
  }
  for (const [maxLoad, speed] of [['450', '45'], ['800', '105'], ['1150', '120'], ['2000', '60'], ['1350', '210'],
    ['750', '75'], ['1050', '96'], ['1275', '180'], ['525', '36'], ['900', '150'], ['680', '63'], ['1500', '240'], ['400', '20']]) {
    for (const suspension of ['1:1', '2:1']) {
      cases.push({ ...ELEVATOR_EXAMPLE, 'max-load': maxLoad, 'car-weight': String(Number(maxLoad) * 1.2), speed, suspension });
    }
  }
  for (const weighting of ['0.4', '0.45', '0.5', '0.55', '0.6', '1.2']) cases.push({ ...ELEVATOR_EXAMPLE, weighting });
  for (const ratio of ['10', '20', '45', '60']) cases.push({ ...ELEVATOR_EXAMPLE, 'reduction-ratio': ratio });
  for (const vfd of ['220', '400', '460']) cases.push({ ...ELEVATOR_EXAMPLE, 'vfd-voltage': vfd, 'source-voltage': vfd });
  cases.push({ ...ELEVATOR_EXAMPLE, voltage: '' });
  for (const [category, trips, load] of [['1', '', ''], ['3', '', ''], ['6', '', ''], ['', '300', '40'], ['', '1000', '']]) {
    cases.push({ ...ELEVATOR_EXAMPLE, 'usage-category': category, 'trips-per-day': trips, 'car-load': load,
      'energy-price': '0.2', 'unit-price': '2500' });
  }
  const bad = [
    { 'max-load': 'abc' }, { 'max-load': '' }, { speed: '0' }, { 'cable-diameter': '0' }, { t1: '0' }, { t2: 'x' },
    { inertia: '' }, { 'reduction-ratio': '0' }, { 'vfd-voltage': '0' }, { 'pf-motor': '0' }, { 'me-efficiency': '0' },
    { 'motor-efficiency': '1,5' }, { t4: '-1' }, { speed: '1e39' }, { 'car-weight': '-100' }, { 'usage-category': '9' },
    { 'trips-per-day': 'lots' }, { 'car-load': '150' }, { weighting: '2' }, { 'source-voltage': '' },
  ];
  for (const change of bad) cases.push({ ...ELEVATOR_EXAMPLE, ...change });
  return cases;
}
