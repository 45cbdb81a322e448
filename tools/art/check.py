# checks every svg: allowed elements/attributes only, width/height == viewBox size, nothing drawn outside the viewBox
import sys, os, re, subprocess, tempfile, xml.etree.ElementTree as ET
SCRATCH = tempfile.mkdtemp(prefix='tinytrek-check-')  # padded copies to render
OK_EL = {'svg','g','path','rect','circle','ellipse','line','polyline','polygon','linearGradient','radialGradient','stop','defs'}
OK_AT = {'xmlns','version','width','height','viewBox','transform','d','x','y','width','height','rx','ry','cx','cy','r',
         'x1','y1','x2','y2','points','fill','stroke','stroke-width','stroke-linejoin','stroke-linecap','opacity',
         'fill-opacity','stroke-opacity','fill-rule','style','id','offset','stop-color','stop-opacity','gradientUnits',
         'fx','fy','gradientTransform'}
bad = 0
for f in sys.argv[1:]:
    root = ET.parse(f).getroot()
    for el in root.iter():
        tag = el.tag.split('}')[-1]
        if tag not in OK_EL: print(f, 'element', tag); bad += 1
        for a in el.attrib:
            if a.split('}')[-1] not in OK_AT: print(f, 'attr', a, 'on', tag); bad += 1
        if tag in ('linearGradient','radialGradient') and el.get('id') is None: print(f,'gradient without id'); bad+=1
    vb = [float(v) for v in root.get('viewBox').split()]
    if float(root.get('width')) != vb[2] or float(root.get('height')) != vb[3]:
        print(f, 'width/height differ from viewBox'); bad += 1
    # render with a padded viewBox and look for ink in the padding
    P = 12
    txt = open(f).read()
    txt = re.sub(r'viewBox="[^"]*"', 'viewBox="%g %g %g %g"' % (vb[0]-P, vb[1]-P, vb[2]+2*P, vb[3]+2*P), txt, 1)
    txt = re.sub(r'width="[^"]*"', 'width="%g"' % (vb[2]+2*P), txt, 1)
    txt = re.sub(r'height="[^"]*"', 'height="%g"' % (vb[3]+2*P), txt, 1)
    open(os.path.join(SCRATCH, 'pad.svg'),'w').write(txt)
    subprocess.run(['rsvg-convert','-z','2','-o',os.path.join(SCRATCH, 'pad.png'),os.path.join(SCRATCH, 'pad.svg')], check=True)
    W, H = int(round((vb[2]+2*P)*2)), int(round((vb[3]+2*P)*2))
    out = subprocess.run(['convert',os.path.join(SCRATCH, 'pad.png'),'-alpha','extract','-fill','black','-draw',
        'rectangle %d,%d %d,%d' % (2*P, 2*P, W-2*P-1, H-2*P-1), '-threshold','25%','-format','%[fx:mean*w*h]','info:'],
        capture_output=True, text=True, check=True).stdout
    n = float(out)
    if n > 0: print(f, 'ink outside the viewBox: %d px' % n); bad += 1
print('checked', len(sys.argv)-1, 'files,', bad, 'problems')
sys.exit(1 if bad else 0)
