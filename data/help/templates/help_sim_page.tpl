<h2>Simulation</h2>
<p>The days of the world are played here; the panel shows the progress, the scores and the top performers of each day.</p>
<div><a href="help_index.html">Help index</a></div>
