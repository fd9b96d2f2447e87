// The page's texts: the entries' labels and defaults, the results' labels
// (marked for the catalogue; shown in the chosen language).
import { m } from './i18n.js';

// [option, label, default, help key]; a select has its items from the core.
export const ENERGY_COMMON = [
  ['days-per-year', m('Days of use per year (default 365)')],
  ['unit-efficiency', m("The unit's efficiency (default 1)")],
  ['energy-price', m('Energy price per kWh')],
  ['currency', m('Currency')],
  ['unit-price', m("The unit's price with its installation")],
  ['co2-per-kwh', m('CO2 of the mains (g/kWh)')],
  ['chopper-voltage', m("A braking resistor's switch-on voltage (V)")],
];

export const FIELDS = {
  'simple-setting': [['voltage', m('Voltage(V)'), '', null, 'voltages'], ['condition', m('condition'), '', null, 'conditions']],
  'simple-application': [
    ['current', m('Current(A)')], ['temperature', m('Temperature(℃)')], ['time', m('Working time-t(sec)')],
    ['period', m('Period-T(sec)')], ['continuous', m('Continuous'), false, null, 'checkbox'],
  ],
  'simple-energy': [['hours-per-year', m('Operating hours per year')], ...ENERGY_COMMON],
  'elevator-setting': [
    ['suspension', m('suspension ratio'), '', null, 'suspensions'], ['max-load', m('Max. load(kg)')],
    ['car-weight', m('Elevator weight(kg)')], ['weighting', m('Weighting coefficient'), '0.5', 'weighting'],
    ['speed', m('Speed(m/min)')], ['cable-diameter', m('Cable diameter(m)')],
    ['me-efficiency', m('ME efficiency'), '0.9', 'me-efficiency'],
  ],
  'elevator-motor': [
    ['inertia', m('Inertia(kg-m^2)'), '', 'inertia'], ['reduction-ratio', m('Reduction ratio'), '', 'reduction-ratio'],
    ['motor-efficiency', m('Motor efficiency'), '0.8'],
  ],
  'elevator-application': [
    ['voltage', m('Zun Voltage(V)'), '', null, 'voltages'], ['vfd-voltage', m('VFD Voltage(V)'), '', 'vfd-voltage'],
    ['pf-motor', m('Power factor(Moter)'), '0.8', 'pf-motor'], ['pf-generator', m('Power factor(Generator)'), '0.8', 'pf-generator'],
    ['source-voltage', m('Source coltage(V)')], ['vfd-efficiency', m('VFD efficiency'), '0.9'],
    ['t1', m('T1(sec)')], ['t2', m('T2(sec)')], ['t3', m('T3(sec)')], ['t4', m('T4(sec)')],
  ],
  'elevator-energy': [
    ['usage-category', m('Usage category 1 to 6 (ISO 25745-2)')], ['trips-per-day', m('Trips per day')],
    ['car-load', m('Average car load (% of max. load)')], ...ENERGY_COMMON,
  ],
};

export const ENTRY_OPTIONS = {
  simple: ['current', 'temperature', 'time', 'period'],
  elevator: ['max-load', 'car-weight', 'weighting', 'speed', 'cable-diameter', 'me-efficiency', 'inertia',
    'reduction-ratio', 'motor-efficiency', 'vfd-voltage', 'pf-motor', 'pf-generator', 'source-voltage',
    'vfd-efficiency', 't1', 't2', 't3', 't4'],
};

export const ENERGY_OPTIONS = {
  simple: FIELDS['simple-energy'].map((f) => f[0]),
  elevator: FIELDS['elevator-energy'].map((f) => f[0]),
};

export const RESULTS = {
  simple: [
    ['duty_text', m('Duty (%ED)')], ['model', m('ZUN.')], ['time_index', m('Time index')],
    ['permissible_current', m('Permissible current (%)')], ['temperature_factor', m('Temperature factor')],
    ['temperature_text', m('Temperature used (℃)')], ['unit_current', m('Unit AC current (A)')],
    ['selection_current', m('Selection current (A)')],
  ],
  elevator: [
    ['torque_text', m('Motor demand torque(kg-m)')], ['max_torque_text', m('Max. motor torque(kg-m)')],
    ['motor_speed_text', m('Motor demand speed(RPM)')], ['weighting_text', m('Weighting coefficient used')],
    ['pattern', m('Feedback pattern')], ['working_time', m('Working time (s)')], ['duty', m('Duty (%ED)')],
    ['equivalent_current', m('Equivalent current (A)')], ['selection_current', m('Selection current (A)')],
    ['energy_per_round_trip', m('Energy per round trip (J)')], ['model', m('ZUN.')],
  ],
};
