<h2>Widget dialog</h2>
<p>Arrange the panels of the game screen.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
