<table class="data player_ratings">
<tr><td class="line0_l">Name</td><td class="line0">Age</td><td class="line0">Pos</td><td class="line0">CON</td><td class="line0">GAP</td><td class="line0">POW</td><td class="line0">EYE</td><td class="line0">K</td><td class="line0">SPE</td><td class="line0">STE</td></tr>
