<h2>Manager Statistics</h2>
<p>The record of the managers of the world: seasons, wins, losses and titles.</p>
<div><a href="help_index.html">Help index</a></div>
