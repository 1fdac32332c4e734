<table class="data">
<tr><td class="line0_l" colspan="11">Pitching staff</td></tr>
<tr><td class="line0_l">Name</td><td class="line0_l">Role</td><td class="line0_l">T</td><td class="line0">G</td><td class="line0">GS</td><td class="line0">W</td><td class="line0">L</td><td class="line0">SV</td><td class="line0">ERA</td><td class="line0">WHIP</td><td class="line0_l">Status</td></tr>
