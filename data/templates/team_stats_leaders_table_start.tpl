<table class="team_leader_boxes">
<tr class="head"><td colspan="4">[%Title]</td></tr>
