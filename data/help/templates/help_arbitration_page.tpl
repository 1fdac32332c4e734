<h2>Arbitration</h2>
<p>Salary arbitration: the player's demand against the club's offer.</p>
<div><a href="help_index.html">Help index</a></div>
