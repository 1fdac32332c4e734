<table class="data player_ratings">
<tr><td class="line0_l">Name</td><td class="line0">Age</td><td class="line0">Role</td><td class="line0">STU</td><td class="line0">CON</td><td class="line0">MOV</td><td class="line0">VELO</td><td class="line0">STA</td></tr>
