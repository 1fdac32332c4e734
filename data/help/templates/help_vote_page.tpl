<h2>Voting</h2>
<p>Vote for the awards of the season and the All-Star teams.</p>
