<table class="data ratings_grid">
<tr class="head"><td>Pitching</td><td>[%OVERALL_TITLE]</td><td></td><td>vs L</td><td>vs R</td><td>[%POTENTIAL_TITLE]</td><td></td></tr>
<tr class="g"><td class="name">Stuff</td><td class="grade[%VALUE6C1]">[%VALUE61]</td><td>[%BAR6a]</td><td>[%VALUE62]</td><td>[%VALUE63]</td><td class="grade[%VALUE6C4]">[%VALUE64]</td><td>[%BAR6b]</td></tr>
<tr><td class="name">Movement</td><td class="grade[%VALUE7C1]">[%VALUE71]</td><td>[%BAR7a]</td><td>[%VALUE72]</td><td>[%VALUE73]</td><td class="grade[%VALUE7C4]">[%VALUE74]</td><td>[%BAR7b]</td></tr>
<tr class="g"><td class="name">Control</td><td class="grade[%VALUE8C1]">[%VALUE81]</td><td>[%BAR8a]</td><td>[%VALUE82]</td><td>[%VALUE83]</td><td class="grade[%VALUE8C4]">[%VALUE84]</td><td>[%BAR8b]</td></tr>
</table>
