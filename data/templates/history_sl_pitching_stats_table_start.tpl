<h3 class="history_caption">Team Pitching</h3>
<table class="history_table">
<tr class="history_head"><th class="history_l">Team</th><th>RA/G</th><th>R</th><th>G</th><th>CG</th><th>SHO</th><th>SV</th><th>ERA</th><th>IP</th><th>H</th><th>HR</th><th>BB</th><th>SO</th><th>WHIP</th><th>OAVG</th><th>BABIP</th></tr>
