<table class="data season_splits">
<tr class="head"><td>Split</td><td>AB</td><td>H</td><td>2B</td><td>3B</td><td>HR</td><td>R</td><td>BB</td><td>K</td><td>SF</td><td>SH</td><td>HP</td><td>AVG</td><td>OBP</td><td>SLG</td><td>OPS</td></tr>
<tr><td class="name">Versus Left</td><td>[%vL_AB]</td><td>[%vL_H]</td><td>[%vL_2B]</td><td>[%vL_3B]</td><td>[%vL_HR]</td><td>[%vL_R]</td><td>[%vL_BB]</td><td>[%vL_K]</td><td>[%vL_SF]</td><td>[%vL_SH]</td><td>[%vL_HP]</td><td>[%vL_AVG]</td><td>[%vL_OBP]</td><td>[%vL_SLG]</td><td>[%vL_OPS]</td></tr>
<tr class="g"><td class="name">Versus Right</td><td>[%vR_AB]</td><td>[%vR_H]</td><td>[%vR_2B]</td><td>[%vR_3B]</td><td>[%vR_HR]</td><td>[%vR_R]</td><td>[%vR_BB]</td><td>[%vR_K]</td><td>[%vR_SF]</td><td>[%vR_SH]</td><td>[%vR_HP]</td><td>[%vR_AVG]</td><td>[%vR_OBP]</td><td>[%vR_SLG]</td><td>[%vR_OPS]</td></tr>
</table>
