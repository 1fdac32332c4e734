<table class="data">
<tr><td class="line0">#</td><td class="line0_l">Player</td><td class="line0_l">Team</td><td class="line0">Salary</td></tr>
