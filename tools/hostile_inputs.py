#!/usr/bin/python3
"""Writes the small crafted inputs of tests/data/hostile/: files that cost
readers unbounded time or memory, or were read as something they are not.
The tests refuse or read them; the fuzz harnesses take them as seeds.

    /usr/bin/python3 tools/hostile_inputs.py
"""
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'data', 'hostile')


def fcs(keywords, data=b'', header_data=None):
    """An FCS 3.1 file: TEXT at 58, DATA right after it. `header_data`
    overrides the HEADER's DATA offsets; $BEGINDATA/$ENDDATA are taken from
    `keywords` when given there, else the true offsets."""
    def text_of(kw):
        body = '/' + ''.join(f'{k}/{v}/' for k, v in kw)
        return body.encode('latin-1')
    kw = list(keywords)
    given = {k for k, _ in kw}
    # Offsets depend on the TEXT's length, which depends on them: fixed width.
    if '$BEGINDATA' not in given:
        kw += [('$BEGINDATA', '0' * 12), ('$ENDDATA', '0' * 12)]
    text = text_of(kw)
    start = 58 + len(text)
    end = start + len(data) - 1 if data else 0
    kw = [(k, (str(start).rjust(12, '0') if k == '$BEGINDATA' and '$BEGINDATA' not in given else
               str(end).rjust(12, '0') if k == '$ENDDATA' and '$BEGINDATA' not in given else v))
          for k, v in kw]
    text = text_of(kw)
    assert 58 + len(text) == start
    hs, he = header_data if header_data is not None else ((start, end) if start + len(data) < 10 ** 8 else (0, 0))
    header = b'FCS3.1    ' + b''.join(str(x).rjust(8).encode() for x in (58, 58 + len(text) - 1, hs, he, 0, 0))
    assert len(header) == 58
    return header + text + data


def standard(par, tot, extra=()):
    kw = [('$PAR', str(par)), ('$TOT', str(tot)), ('$DATATYPE', 'I'), ('$BYTEORD', '1,2'), ('$MODE', 'L')]
    return kw + list(extra)


def write(name, data):
    with open(os.path.join(OUT, name), 'wb') as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    # $PAR just over the limit, in a TEXT long enough to describe it.
    write('fcs_par_over_limit.fcs',
          fcs(standard(10001, 0, [('$DATATYPE', 'F')])[:2] + [('$DATATYPE', 'F'), ('$BYTEORD', '1,2,3,4'),
                                                                 ('$MODE', 'L'), ('PAD', 'x' * 10100)]))
    # No HEADER offsets, $BEGINDATA 32: the DATA "segment" is the HEADER's own text.
    params = [('$P1N', 'FSC-A'), ('$P1B', '16'), ('$P1E', '0,0'), ('$P1R', '65536')]
    write('fcs_data_in_header.fcs',
          fcs(standard(1, 16, params) + [('$BEGINDATA', '32'), ('$ENDDATA', '63')], b'\0' * 32, header_data=(0, 0)))
    # $BEGINDATA inside the TEXT segment.
    write('fcs_data_in_text.fcs',
          fcs(standard(1, 16, params) + [('$BEGINDATA', '70'), ('$ENDDATA', '101')], b'\0' * 32, header_data=(0, 0)))
    # Many parameters named in a $SPILLOVER, in reverse order, plus $SPILL and SPILL.
    n = 100
    names = [f'FL{i}-A' for i in range(1, n + 1)]
    p = []
    for i, nm in enumerate(names, 1):
        p += [(f'$P{i}N', nm), (f'$P{i}B', '16'), (f'$P{i}E', '0,0'), (f'$P{i}R', '65536')]
    order = list(reversed(names))
    values = ['1' if r == c else '0' for r in range(n) for c in range(n)]
    spill = ','.join([str(n)] + order + values)
    events = struct.pack('<' + 'H' * n * 2, *range(n * 2))
    write('fcs_spillover_many.fcs', fcs(standard(n, 2, p + [('$SPILLOVER', spill), ('$SPILL', spill),
                                                             ('SPILL', spill)]), events))
    # JSON: many keys, many objects, a duplicate found only at the end.
    keys = ','.join(f'"k{i}":{i}' for i in range(5000))
    write('json_many_keys.json', ('{' + keys + '}').encode())
    write('json_many_objects.json', ('[' + ','.join('{"a":1,"b":[2]}' for _ in range(5000)) + ']').encode())
    write('json_duplicate_last.json', ('{' + keys + ',"k2500":0}').encode())
    # Gating-ML: references a reader must refuse.
    def gate(gate_id):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<gating:Gating-ML xmlns:gating="http://www.isac-net.org/std/Gating-ML/v2.0/gating"\n'
                '    xmlns:data-type="http://www.isac-net.org/std/Gating-ML/v2.0/datatypes">\n'
                f'  <gating:RectangleGate gating:id="{gate_id}">\n'
                '    <gating:dimension gating:min="1" gating:max="2">\n'
                '      <data-type:fcs-dimension data-type:name="FSC-A"/>\n'
                '    </gating:dimension>\n'
                '  </gating:RectangleGate>\n'
                '</gating:Gating-ML>\n').encode()
    write('gatingml_charref_nul.xml', gate('&#0;'))
    write('gatingml_charref_surrogate.xml', gate('G&#xD800;'))
    write('gatingml_undeclared_entity.xml', gate('&gate;'))
    # A compensation matrix file of nothing but commas.
    write('matrix_commas.csv', b',' * 65536 + b'\n')


if __name__ == '__main__':
    main()
