<table class="data season_stats">
<tr class="head"><td colspan="17">[%Title]</td></tr>
<tr class="head"><td>G</td><td>AB</td><td>H</td><td>2B</td><td>3B</td><td>HR</td><td>RBI</td><td>R</td><td>BB</td><td>K</td><td>AVG</td><td>OBP</td><td>SLG</td><td>OPS</td><td>wOBA</td><td>ISO</td><td>VORP</td></tr>
<tr><td>[%Ov1G]</td><td>[%Ov1AB]</td><td>[%Ov1H]</td><td>[%Ov12B]</td><td>[%Ov13B]</td><td>[%Ov1HR]</td><td>[%Ov1RBI]</td><td>[%Ov1R]</td><td>[%Ov1BB]</td><td>[%Ov1K]</td><td>[%Ov1AVG]</td><td>[%Ov1OBP]</td><td>[%Ov1SLG]</td><td>[%Ov1OPS]</td><td>[%Ov1WOBA]</td><td>[%Ov1ISO]</td><td>[%Ov1VORP]</td></tr>
<tr class="head"><td>GS</td><td>PA</td><td>HP</td><td>IBB</td><td>CI</td><td>GDP</td><td>SH</td><td>SF</td><td>TB</td><td>EBH</td><td>SB</td><td>CS</td><td>SB%</td><td>RC</td><td>RC/27</td></tr>
<tr><td>[%Ov2GS]</td><td>[%Ov2PA]</td><td>[%Ov2HP]</td><td>[%Ov2IW]</td><td>[%Ov2CI]</td><td>[%Ov2GDP]</td><td>[%Ov2SH]</td><td>[%Ov2SF]</td><td>[%Ov2TB]</td><td>[%Ov2EBH]</td><td>[%Ov2SB]</td><td>[%Ov2CS]</td><td>[%Ov2SBPct]</td><td>[%Ov2RC]</td><td>[%Ov2RC27]</td></tr>
</table>
<table class="data season_splits">
