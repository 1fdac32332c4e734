<h2>League History</h2>
<p>The past of the league: champions, the hall of fame, retired numbers, milestones and records.</p>
<div><a href="help_index.html">Help index</a></div>
