<table class="data ratings_block">
<tr class="head"><td>Fielding</td><td>C</td><td>IF</td><td>OF</td></tr>
<tr><td class="name">Range</td><td class="grade[%VALUE9C1]">[%VALUE91]</td><td class="grade[%VALUE9C2]">[%VALUE92]</td><td class="grade[%VALUE9C3]">[%VALUE93]</td></tr>
<tr><td class="name">Error</td><td class="grade[%VALUE10C1]">[%VALUE101]</td><td class="grade[%VALUE10C2]">[%VALUE102]</td><td class="grade[%VALUE10C3]">[%VALUE103]</td></tr>
<tr><td class="name">Arm</td><td class="grade[%VALUE11C1]">[%VALUE111]</td><td class="grade[%VALUE11C2]">[%VALUE112]</td><td class="grade[%VALUE11C3]">[%VALUE113]</td></tr>
<tr><td class="name">Turn DP</td><td class="grade[%VALUE12C1]">[%VALUE121]</td><td class="grade[%VALUE12C2]">[%VALUE122]</td><td class="grade[%VALUE12C3]">[%VALUE123]</td></tr>
<tr><td class="name">Catcher Ability</td><td class="grade[%VALUE13C1]">[%VALUE131]</td><td class="grade[%VALUE13C2]">[%VALUE132]</td><td class="grade[%VALUE13C3]">[%VALUE133]</td></tr>
</table>
<table class="data ratings_block">
<tr class="head"><td>Position</td><td>Rating</td></tr>
<tr><td class="name">P</td><td class="grade[%PITCHER_C]">[%PITCHER]</td></tr>
<tr><td class="name">C</td><td class="grade[%CATCHER_C]">[%CATCHER]</td></tr>
<tr><td class="name">1B</td><td class="grade[%FIRSTBASE_C]">[%FIRSTBASE]</td></tr>
<tr><td class="name">2B</td><td class="grade[%SECONDBASE_C]">[%SECONDBASE]</td></tr>
<tr><td class="name">3B</td><td class="grade[%THIRDBASE_C]">[%THIRDBASE]</td></tr>
<tr><td class="name">SS</td><td class="grade[%SHORTSTOP_C]">[%SHORTSTOP]</td></tr>
<tr><td class="name">LF</td><td class="grade[%LEFTFIELD_C]">[%LEFTFIELD]</td></tr>
<tr><td class="name">CF</td><td class="grade[%CENTERFIELD_C]">[%CENTERFIELD]</td></tr>
<tr><td class="name">RF</td><td class="grade[%RIGHTFIELD_C]">[%RIGHTFIELD]</td></tr>
<tr><td class="name">Speed</td><td class="grade[%RUNNINGSPEED_C]">[%RUNNINGSPEED]</td></tr>
<tr><td class="name">Stealing</td><td class="grade[%STEALINGABILITY_C]">[%STEALINGABILITY]</td></tr>
<tr><td class="name">Baserunning</td><td class="grade[%BASERUNNINGINSTINCTS_C]">[%BASERUNNINGINSTINCTS]</td></tr>
<tr><td class="name">Sacrifice Bunt</td><td class="grade[%SACRIFICEBUNT_C]">[%SACRIFICEBUNT]</td></tr>
<tr><td class="name">Bunt for Hit</td><td class="grade[%BUNTFORHIT_C]">[%BUNTFORHIT]</td></tr>
</table>
