<h2>League Configuration</h2>
<p>The structure of a league: sub-leagues, divisions and clubs.</p>
